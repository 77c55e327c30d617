#pragma once
// CONSID of the procurement package, the same file in every year that
// includes this header; only its item number changes (`titulo`).
#include "generators/common/modulo/TModuloGerador.h"

#include <QString>

namespace Escritores {

// The user's considerations on procurement processes, each with the court
// data of its process.
void GeraEDITAL_CONSID(TModuloGerador& dm);

} // namespace Escritores
