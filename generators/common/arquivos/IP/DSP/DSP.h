#pragma once
// 4.09 DSP: the budget law's expenditure lines with their funding sources;
// a line carries no flag of a municipal amendment.
#include "generators/common/arquivos/IP/DSP/EscritorDSP.h"

#include <vector>

class TModuloGerador;

namespace Escritores {
void GeraIP_DSP(TModuloGerador& dm);
// Its records' fields, for the years that write it.
const EscritorDSP::TTabelas& TabelasDSP();
std::vector<TTabelaRegistro> Tabelas_DSP();
}
