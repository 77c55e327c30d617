/*
 * Registers under 2021 a factory that creates a new TdmAnexos2021 per call.
 */
#include "annexes/2021/RegistraAnexos2021.h"

#include "annexes/2021/TdmAnexos2021.h"
#include "annexes/TModulosAnexosAno.h"

void RegistraAnexos2021()
{
    TModulosAnexosAno::Registra(2021, [] { return std::make_unique<TdmAnexos2021>(); });
}
