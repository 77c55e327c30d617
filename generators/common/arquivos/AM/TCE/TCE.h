#pragma once
// 5.35 TCE, the same file in every year that includes this header.
#include "generators/common/modulo/TModuloGerador.h"

namespace Escritores {

// The special audit processes of the entity: the suite keeps no register of
// them, so the file carries only the empty-file record, under the year's
// layout title `titulo`.
void GeraAM_TCE(TModuloGerador& dm);

} // namespace Escritores
