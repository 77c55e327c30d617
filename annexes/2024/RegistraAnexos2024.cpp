/*
 * Registers under 2024 a factory that makes a new module at each call.
 */
#include "annexes/2024/RegistraAnexos2024.h"

#include "annexes/2024/TDmAnexos2024.h"
#include "annexes/TModulosAnexosAno.h"

void RegistraAnexos2024()
{
    TModulosAnexosAno::Registra(2024, [] { return std::make_unique<TDmAnexos2024>(); });
}
