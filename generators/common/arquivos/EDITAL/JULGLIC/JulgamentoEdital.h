#pragma once
// What the judgement file JULGLIC of every year that includes this header
// shares: the SQL of the processes and proposals of either phase order, the
// judgement record 50 and the checks of its rows. `carona` is the year's
// adhesion rule over CADLIC CL.
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"
#include "generators/common/modulo/TModuloGerador.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

namespace Julgamento {

// The phase orders as CADLIC.SEQUENCIAFASES_TCE holds them.
extern const char* const kAntes;
extern const char* const kDepois;
// The process's own registration type.
extern const char* const kTipoCadastro;

QString Base(std::initializer_list<const char*> aliases);
QString Fase(const char* fase);
// The entity's tenders of the competitive modalities.
QString Condicoes(const QString& carona);
// The columns every record's rows begin with.
QString Processo(const char* registro);
// The items of a process with their proposals, judged before qualification:
// per batch or item, or (porProcesso) for the process as a whole.
QString Propostas(bool porProcesso);
// A process judged as a whole has a judgement row without batch or item.
QString Julgado(bool porProcesso);
// The final proposals of the items of a process qualified before judgement.
QString Finais();
QString Homologado();

struct TSelecao {
    // The columns of the proposals judged before qualification and of the
    // final ones.
    QString colunas, colunasFinais;
    // What makes an item breakdown count, the record's own condition and the
    // final proposal's amount that must be positive.
    QString itemProposta, condicao, finalPositivo;
};
// Records 20 and 40: per batch or item, for the process as a whole, and the
// final proposals of a process qualified before judgement.
QString Selecao_Proposta(const TSelecao& s, const QString& ordem, const QString& carona);
// Record 50: one row per process of either phase order.
QString Selecao50(const QString& carona);

bool Positivo(TClientDataSet& cds, const char* nome);
// Whether a record 10 of the validated original file holds the key, taken
// as the file holds it: an empty field is a blank before its ";".
bool Consta_No_Original(const QStringList& linhas, const QString& chave);
// The judgement record of the current row of `cds` in the year's table,
// `v` holding the process's fields, with its checks; `conselhoPorFase` false:
// a missing date's advice is the phases' whatever the phase order (the row
// then needs no SEQUENCIAFASES_TCE).
void Registro50(TModuloGerador& dm, TClientDataSet& cds, const RegistrosEdital::TTabelaItem& tabela,
                RegistrosEdital::TValoresItem v, bool conselhoPorFase = true);

} // namespace Julgamento
