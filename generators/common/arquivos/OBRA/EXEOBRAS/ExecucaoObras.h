#pragma once
// What the works-contract execution file (EXEOBRAS) of the layouts that read
// a contract's process from its works shares: the checks of a record.
#include "generators/common/modulo/TModuloGerador.h"

namespace ExecucaoObras {

// The checks of the current row of `cds` for record `registro` (10 or 20),
// in the layout's order, logged before its line.
void Verificar(TModuloGerador& dm, TClientDataSet& cds, int registro);

} // namespace ExecucaoObras
