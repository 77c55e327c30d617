/*
 * Registers for the year 2023 a factory that builds a new TDmAnexos2023_oficial at each call.
 */
#include "annexes/2023/RegistraAnexos2023.h"

#include "annexes/2023/TDmAnexos2023_oficial.h"
#include "annexes/TModulosAnexosAno.h"

void RegistraAnexos2023()
{
    TModulosAnexosAno::Registra(2023, [] { return std::make_unique<TDmAnexos2023_oficial>(); });
}
