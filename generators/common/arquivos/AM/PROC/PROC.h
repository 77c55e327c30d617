#pragma once
// 5.28 PROC, the same file in every year that includes this header.
#include "generators/common/modulo/TModuloGerador.h"

namespace Escritores {

// In December, the revenue allocations of the credit operations' funding
// sources (record 10) and, per revenue posting on them, the contract behind
// the operation (record 11).
void GeraAM_PROC(TModuloGerador& dm);

} // namespace Escritores
