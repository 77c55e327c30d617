#pragma once
// The period's spending by quadro section, function, subfunction and
// programme that quadro I of annexes III and V read: one pass over the
// expense procedure, each row's section taken from its source group.
#include <QString>
#include <QStringList>
#include <vector>

struct TSecaoDespesa2024 {
    QString grupo;       // the source group
    QString ordem;       // the section it fills (ORDEM), as an SQL literal
    QStringList condicoes; // each an alternative condition of the section
};

// Paid, non-processed and processed payables (PAGO, RP_NPROC, RP_PROC) as
// exact sums; liquidated instead of paid and no payables with `liquidado`.
QString colunasDespesa2024(bool liquidado);

// `juncaoNomes`: "INNER" or "LEFT", how the subfunction and programme names
// join.
QString sqlDespesaPorPrograma2024(const std::vector<TSecaoDespesa2024>& secoes, bool liquidado,
                                  const QString& juncaoNomes);
