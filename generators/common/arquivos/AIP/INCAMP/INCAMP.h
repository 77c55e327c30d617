#pragma once
// 4.03 INCAMP: the actions that the month's laws of the multi-year plan
// included for the entity, each followed by its goals. The actions and goals
// are the plan's own (PPA_ACOES of kind 'IN' under a law whose alterations
// start in the month, less those the plan already had), and the unit of
// measure keeps the court's two characters.
#include "generators/common/arquivos/AIP/INCAMP/InclusaoAcoes.h"

#include <vector>

class TModuloGerador;

namespace Escritores {
void GeraAIP_INCAMP(TModuloGerador& dm);
// Its records' fields, for the years that write it.
const InclusaoAcoes::TTabelas& TabelasINCAMP();
std::vector<TTabelaRegistro> Tabelas_INCAMP();
// The included actions and their goals (PPA_ACOES AC of the action TP, its
// program PRO and TABPRO, its law CAD, the unit TU for the goals) that the
// clause `onde` (from WHERE, ending in a blank) selects, `valores` bound, in
// the shared records.
InclusaoAcoes::TSelecao Selecao_INCAMP(const QString& onde, const TMotorGerador::TValores& valores);
}
