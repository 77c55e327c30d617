#pragma once
// 5.01 IDE of the works package, the same file in every year that includes this header.
#include "generators/common/modulo/TModuloGerador.h"

namespace Escritores {

// The entity, the exercise and the month, one line per client record.
void GeraOBRA_IDE(TModuloGerador& dm);

} // namespace Escritores
