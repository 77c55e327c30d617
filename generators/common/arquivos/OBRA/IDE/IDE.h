#pragma once
// 5.01 IDE of the works package, the same file in every year that includes this header.
#include "generators/common/modulo/TModuloGerador.h"

namespace Escritores {

// The entity, the exercise and the month, one line per client record.
void GeraOBRA_IDE(TModuloGerador& dm);

// The same for the layouts whose municipality is the one chosen on the
// window and whose entity without CNPJ is sent to the general parameters'
// register of the entities.
void GeraOBRA_IDE_Parametros_Gerais(TModuloGerador& dm);

} // namespace Escritores
