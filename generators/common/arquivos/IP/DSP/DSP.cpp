// 4.09 DSP: the budget law's expenditure lines with their funding sources;
// a line carries no flag of a municipal amendment.
#include "generators/common/arquivos/IP/DSP/DSP.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "generators/common/arquivos/IP/DSP/EscritorDSP.h"

void Escritores::GeraIP_DSP(TModuloGerador& dm) { EscritorDSP::Gerar(dm); }
