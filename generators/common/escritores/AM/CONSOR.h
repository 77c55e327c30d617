#pragma once
// 5.03 CONSOR, the same file in every year that includes this header.
#include "generators/common/TModuloGerador.h"

namespace Escritores {

// The consortia of the entity registered in the month (10), the
// apportionment transfers (20), the consortia's accountability (30) and, in
// December, the balances of their accounts (40).
void GeraAM_CONSOR(TModuloGerador& dm);

} // namespace Escritores
