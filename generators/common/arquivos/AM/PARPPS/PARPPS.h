#pragma once
// 5.29 PARPPS, the same file in every year that includes this header.
#include "generators/common/modulo/TModuloGerador.h"

namespace Escritores {

// In December, the pension fund's actuarial projection of the
// budget-guidelines law: past exercises (record 10), then projected ones
// (record 20), under the year's layout title `titulo`.
void GeraAM_PARPPS(TModuloGerador& dm);

} // namespace Escritores
