#pragma once
// ITEM of the basic registration, the same file in every year that includes
// this header but for its item number in the package.
#include "generators/common/modulo/TModuloGerador.h"

namespace Escritores {

// The items of the submission typed in the window, under the layout item
// `titulo` of the year.
void GeraBASICO_ITEM(TModuloGerador& dm);

} // namespace Escritores
