#pragma once
// CRONEM, the same file in every year that includes this header.
#include "generators/common/modulo/TModuloGerador.h"

namespace Escritores {

// The monthly disbursement schedule, a twelfth of the budget of each unit
// and expense group.
void GeraAM_CRONEM(TModuloGerador& dm);

} // namespace Escritores
