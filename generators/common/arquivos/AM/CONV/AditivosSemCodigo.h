#pragma once
// CONV's amendments of the layouts whose record 20 sends no number of the
// amendment in the file and no record 21 follows it: the updated value the
// amendment's, else the agreement's, less the agreement's counterpart, and
// the agreement's own counterpart.
#include "generators/common/arquivos/AM/CONV/CONV.h"

namespace Escritores {

const TTabelaCampos<TAditivoCONV>& Registro20_CONV_Sem_Codigo();
// The amendments of the period into the open file, each one record 20
// after its checks, counted in Contador.
void Aditivos_CONV_Sem_Codigo(TModuloGerador& dm);

} // namespace Escritores
