#pragma once
// Record 20 of REGLIC in the monthly package: the municipality's rules for
// micro and small companies, written once per row of the placeholder
// selection (the entity of code 0: the suite holds no source for it), with
// the checks of its blank answers.
#include "generators/common/formato/TCampo.h"

#include <vector>

class TModuloGerador;

namespace NormaMicroempresas {

// One record 20 of blank values per entity of code 0 into the open file,
// each counted.
void Gravar_Normas_Sem_Origem(TModuloGerador& dm);
// Record 20.
std::vector<TTabelaRegistro> Tabelas();

} // namespace NormaMicroempresas
