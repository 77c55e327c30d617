#pragma once
// 5.01 IDE of the trial balance, the same file in every year that includes this header.
#include "generators/common/modulo/TModuloGerador.h"

namespace Escritores {

// The monthly package's identification; the city hall without CNPJ is
// logged as the entity's ("CNPJ DA ENTIDADE"), its advice naming the
// general parameters' window and the run's entity.
void GeraBALANCETE_IDE(TModuloGerador& dm);

} // namespace Escritores
