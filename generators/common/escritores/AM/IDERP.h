#pragma once
// 5.33 IDERP, the same file in every year that includes this header.
#include "generators/common/TModuloGerador.h"

namespace Escritores {

// In December, the exercise's commitments inscribed as payables (10) with
// their split by funding source (11) and per funding source the cash against
// the payables of earlier exercises (20); other months "99" only.
void GeraAM_IDERP(TModuloGerador& dm);

} // namespace Escritores
