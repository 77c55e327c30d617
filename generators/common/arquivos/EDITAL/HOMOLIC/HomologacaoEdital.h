#pragma once
// What the homologation file writes alike in every year that sends it.
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"
#include "generators/common/modulo/TModuloGerador.h"

#include <QString>

namespace HomologacaoEdital {

// Over CADLIC CL: the registration type of a process, 1 or 2 when rectified.
extern const char* const kTipoCadastro;
// The final proposal of an item of CADPRO CP.
extern const char* const kFinal;
// The homologated items of the first bid with their winner, joined to
// `juncoes`, of the processes of `condicoes`.
QString Itens(const QString& juncoes, const QString& condicoes);
// The first columns of the item records: record type, process, batch, item.
QString Processo(const char* registro, const char* lote, const char* codItem);
// The homologation and adjudication dates, and who adjudicated and
// homologated, of the processes of `condicoes`.
QString Selecao50(const QString& condicoes);
QString Selecao60(const QString& condicoes);
// The body and unit of an item record.
TModuloGerador::TResponsavelEdital Responsavel(const TModuloGerador& dm, TClientDataSet& cds);
// The registration type of the current row of `cds` (its TIPOCADASTRO on
// the older control).
QString Tipo_Cadastro(TModuloGerador& dm, TClientDataSet& cds);
// The values of the lines of CdsAux3 (50: the dates) and CdsAux6 (60: the
// responsibles).
RegistrosEdital::TValoresItem Valores50(TModuloGerador& dm);
RegistrosEdital::TValoresItem Valores60(TModuloGerador& dm);

} // namespace HomologacaoEdital
