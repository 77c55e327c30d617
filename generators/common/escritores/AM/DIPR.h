#pragma once
// 5.36 DIPR, the same file in every year that includes this header.
#include "generators/common/TModuloGerador.h"

namespace Escritores {

// The pension fund's statement of social-security information and
// transfers sent in the month: header (10), contribution bases (20),
// contributions transferred (30), their deductions (31) and other
// contributions and transfers (40).
void GeraAM_DIPR(TModuloGerador& dm);

} // namespace Escritores
