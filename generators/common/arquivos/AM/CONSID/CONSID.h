#pragma once
// CONSID, the same file in every year that includes this header.
#include "generators/common/modulo/TModuloGerador.h"

namespace Escritores {

// The user's considerations on the files of the monthly package, as the
// considerations window keeps them (GAVRO_CONSID.XML).
void GeraAM_CONSID(TModuloGerador& dm);

} // namespace Escritores
