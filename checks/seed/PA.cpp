// Pará's funding-source seed: one detail list per exercise group, each
// written while the table lacks its probe code (2018: while it is empty).
#include "checks/seed/BlocosFontes.h"
#include "checks/seed/TExecutorFontes.h"
#include "core/FuncoesMensagens.h"

namespace PA_ {

// One span of exercises, with both ends included: lista is written when the count from sonda is 0.
struct TAnoPA {
    int de, ate;
    const char* sonda;
    const char* lista;
};

// The spans do not overlap, so at most one row applies: 2024 takes the 2023 row, 2030 the last
// one, and 2019 falls between two rows and writes nothing.
const TAnoPA kAnos[] = {
    {2018, 2018, "SELECT CAST(COUNT(FONRO) AS INTEGER) Q FROM FONRO ", "PA/FONRO_2018.jsonl"},
    {2020, 2020, "SELECT CAST(COUNT(FONRO) AS INTEGER) Q FROM FONRO WHERE FONRO = 99999999", "PA/FONRO_2020.jsonl"},
    {2021, 2021, "SELECT CAST(COUNT(FONRO) AS INTEGER) Q FROM FONRO WHERE FONRO = 29400002", "PA/FONRO_2021.jsonl"},
    {2022, 2022, "SELECT CAST(COUNT(FONRO) AS INTEGER) Q FROM FONRO WHERE FONRO = 28990000", "PA/FONRO_2022.jsonl"},
    {2023, 2024, "SELECT CAST(COUNT(FONRO) AS INTEGER) Q FROM FONRO WHERE FONRO = 16050000",
     "PA/FONRO_2023-2024.jsonl"},
    {2025, 9999, "SELECT CAST(COUNT(FONRO) AS INTEGER) Q FROM FONRO WHERE FONRO = 15460000",
     "PA/FONRO_desde2025.jsonl"},
};

} // namespace PA_

void Fontes_PA(TExecutorFontes& x)
{
    const int ano = x.Ano();
    x.ComGuarda(QStringLiteral("Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com o "
                               "ECONTAS ! \r\rERRO:"),
                [&] {
                    for (const PA_::TAnoPA& a : PA_::kAnos) {
                        if (ano < a.de || ano > a.ate)
                            continue;
                        const QString sonda = QString::fromLatin1(a.sonda);
                        // The connecting word has to fit the probe: the 2018 text has no condition
                        // yet and passes where, the others pass AND. The search is case-sensitive,
                        // so a new probe must spell WHERE in capitals. A count other than 0 leaves
                        // the lambda with neither list nor message.
                        if (x.Conta(sonda, sonda.contains(QLatin1String("WHERE")) ? QStringLiteral("AND")
                                                                                   : QStringLiteral("where")) != 0)
                            return;
                        x.Tabela(TTabelaFonte::FONRO, x.Lista(QString::fromLatin1(a.lista)));
                        // Reached only after Tabela has returned; a throw there skips the message.
                        if (ano == 2018)
                            Mostra_Mensagem(QStringLiteral("TABELA DE FONTE DE RECURSO FOI ATUALIZADA DE ACORDO COM O "
                                                           "ECONTAS!"),
                                            mtInformation, {mbOK});
                    }
                });
}
