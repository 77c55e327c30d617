// 4.09 DSP: the budget law's expenditure lines with their funding sources;
// a line carries no flag of a municipal amendment.
#include "generators/common/escritores/IP/DSP.h"
#include "generators/common/TModuloGerador.h"

#include "generators/common/EscritorDSP.h"

void Escritores::GeraIP_DSP(TModuloGerador& dm) { EscritorDSP::Gerar(dm); }
