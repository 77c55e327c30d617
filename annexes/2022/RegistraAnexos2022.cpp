/*
 * Registers for the year 2022 a factory that builds a new TdmAnexos2022 at each call.
 */
#include "annexes/2022/RegistraAnexos2022.h"

#include "annexes/2022/TdmAnexos2022.h"
#include "annexes/TModulosAnexosAno.h"

void RegistraAnexos2022()
{
    TModulosAnexosAno::Registra(2022, [] { return std::make_unique<TdmAnexos2022>(); });
}
