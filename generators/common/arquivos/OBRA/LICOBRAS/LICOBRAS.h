#pragma once
// 5.03 LICOBRAS of the layouts whose generator sends no works tender: the
// file is always the empty-file record.
#include "generators/common/modulo/TModuloGerador.h"

namespace Escritores {

void GeraOBRA_LICOBRAS(TModuloGerador& dm);

} // namespace Escritores
