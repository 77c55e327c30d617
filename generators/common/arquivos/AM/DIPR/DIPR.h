#pragma once
// DIPR, the same file in every year that includes this header.
#include "generators/common/modulo/TModuloGerador.h"

namespace Escritores {

// The pension fund's statement of social-security information and
// transfers sent in the month: header (10), contribution bases (20),
// contributions transferred (30), their deductions (31) and other
// contributions and transfers (40).
// The year's rules: whether a detail row without its statement code is
// logged for it.
struct TRegrasDIPR {
    bool verificaCodigoDetalhe = true;
};
void GeraAM_DIPR(TModuloGerador& dm, const TRegrasDIPR& regras);

} // namespace Escritores
