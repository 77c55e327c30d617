#pragma once
// 5.02 FUNDOS of the trial balance, the same file in every year that includes this header.
#include "generators/common/modulo/TModuloGerador.h"

namespace Escritores {

// The municipal funds: the file carries no fund data, so it is "99;" alone.
void GeraBALANCETE_FUNDOS(TModuloGerador& dm);

} // namespace Escritores
