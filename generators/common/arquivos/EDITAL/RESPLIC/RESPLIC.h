#pragma once
// 5.04 RESPLIC, the same file in every year that includes this header.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

namespace Escritores {

// The phase responsibles (10) and commission members (20) of the processes
// the submission carries in its publication package.
void GeraEDITAL_RESPLIC(TModuloGerador& dm);
// The tables of its records' fields, alike in every year that includes this
// header.
std::vector<TTabelaRegistro> Tabelas_RESPLIC();

} // namespace Escritores
