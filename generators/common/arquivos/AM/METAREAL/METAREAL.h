#pragma once
// METAREAL, the same file in every year that includes this header.
#include "generators/common/modulo/TModuloGerador.h"

namespace Escritores {

// In December, the city hall's physical goals achieved by the actions of the
// multi-year plan; every other run sends the empty file.
void GeraAM_METAREAL(TModuloGerador& dm);

} // namespace Escritores
