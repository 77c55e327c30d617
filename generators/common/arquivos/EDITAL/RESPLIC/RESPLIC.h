#pragma once
// 5.04 RESPLIC, the same file in every year that includes this header.
#include "generators/common/modulo/TModuloGerador.h"

namespace Escritores {

// The phase responsibles (10) and commission members (20) of the processes
// the submission carries in its publication package.
void GeraEDITAL_RESPLIC(TModuloGerador& dm);

} // namespace Escritores
