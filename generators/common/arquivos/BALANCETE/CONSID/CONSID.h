#pragma once
// 5.04 CONSID of the trial balance, the same file in every year that includes this header.
#include "generators/common/modulo/TModuloGerador.h"

namespace Escritores {

// The user's considerations on the trial balance of the month, as the
// considerations window keeps them (GAVRO_CONSID.XML).
void GeraBALANCETE_CONSID(TModuloGerador& dm);

} // namespace Escritores
