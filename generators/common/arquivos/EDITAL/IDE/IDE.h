#pragma once
// 5.01 IDE of the procurement notices, the same file in every year that includes this header.
#include "generators/common/modulo/TModuloGerador.h"

namespace Escritores {

// The entity, the exercise and month and the submission's sequence, one line
// per client record; the entity without CNPJ is sent to the general
// parameters' register of the entities.
void GeraEDITAL_IDE(TModuloGerador& dm);

} // namespace Escritores
