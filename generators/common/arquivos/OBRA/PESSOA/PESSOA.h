#pragma once
// 5.02 PESSOA of the works package of the layouts whose record lists the
// inspector's CPF right after the record type.
#include "generators/common/modulo/TModuloGerador.h"

namespace Escritores {

// The works inspectors registered in the month and not yet sent, or sent in
// the month.
void GeraOBRA_PESSOA_Fiscais(TModuloGerador& dm);

} // namespace Escritores
