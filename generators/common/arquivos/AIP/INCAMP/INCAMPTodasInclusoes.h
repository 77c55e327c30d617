#pragma once
// 4.03 INCAMP of every action the entity's plan entered as included ('IN'),
// sent in each month's run whatever the law's month, an action the initial
// plan had or one included before; the year gives its records' fields.
#include "generators/common/arquivos/AIP/INCAMP/InclusaoAcoes.h"

class TModuloGerador;

namespace Escritores {
void GeraAIP_INCAMP_Todas_Inclusoes(TModuloGerador& dm, const InclusaoAcoes::TTabelas& tabelas);
// Its selection, the goals summed per unit, function, sub-function, program
// and action.
InclusaoAcoes::TSelecao Selecao_INCAMP_Todas_Inclusoes(TModuloGerador& dm, const InclusaoAcoes::TTabelas& tabelas);
// The records with the unit of measure in the court's 15 characters, as in
// the planning file of actions: two would make "UN" of both "UNIDADE" and
// "UNIDADE FAMILIAR".
const InclusaoAcoes::TTabelas& TabelasINCAMP_Unidade_Quinze();
std::vector<TTabelaRegistro> Tabelas_INCAMP_Unidade_Quinze();
}
