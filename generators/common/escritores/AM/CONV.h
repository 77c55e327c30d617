#pragma once
// 5.10 CONV, the agreements the entity received, written alike by the
// layout years that call it.
#include "generators/common/TModuloGerador.h"

namespace Escritores {

void GeraAM_CONV(TModuloGerador& dm);

} // namespace Escritores
