#pragma once
// 5.12 CONCIBANC, the bank reconciliation, written alike by the layout years
// that call it.
#include "generators/common/TModuloGerador.h"

namespace Escritores {

void GeraAM_CONCIBANC(TModuloGerador& dm);

} // namespace Escritores
