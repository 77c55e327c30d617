#pragma once
// HOMOLIC of the monthly package of the years whose process number is 12
// characters wide: the homologated items with their winners (10), the
// discounts (20) and the homologation and adjudication dates (40) of the
// processes that the year's own month selection brings; and the lines that
// the judgement file of those years takes too.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <vector>

namespace Escritores {

// SQL over CADLIC CL: a year's processes of the month (the conditions after
// WHERE), given by the year.
using TCondicoesLicitacao = QString (*)();

// The month's ratified processes of :EMPRESA of the competitive kinds by
// the process's own text (a rectification brings none): what a year's
// selection takes, or adds to.
QString Competitivas_Do_Mes12();
// The winning lines (CADPRO CP) with product, process item, process and
// supplier (DESFOR DF), joined to `juncoes`, of the processes of
// `condicoes`; SQL from FROM on.
QString Itens_Licitacao12(const QString& juncoes, const QString& condicoes);
// The columns of a line before its own: the process, its lote and item
// (`codItem`; for an item without a lote only, when `soSemLote`), the
// suite's number, body and unit, the supplier (`codif`) and its document,
// the year of ratification.
QString Colunas_Licitacao12(const char* codItem, bool soSemLote, const char* codif);
// The discounts of the processes of `condicoes` judged by the highest
// discount, a final price under `condicao` (SQL from AND).
QString Descontos_Licitacao12(const char* codItem, const char* condicao, const QString& condicoes);

void GeraAM_HOMOLIC_Processo12(TModuloGerador& dm, TCondicoesLicitacao condicoes);
// The same as a row of the year's writer table.
template <TCondicoesLicitacao condicoes>
void GeraAM_HOMOLIC_Do_Mes(TModuloGerador& dm)
{
    GeraAM_HOMOLIC_Processo12(dm, condicoes);
}
std::vector<TTabelaRegistro> Tabelas_AM_HOMOLIC_Processo12();

} // namespace Escritores
