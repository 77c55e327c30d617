/*
 * Leaves the whole file to the module's Gravar_Somente_Vazio, querying nothing itself.
 */
#include "generators/common/arquivos/AM/OBELAC/OBELAC.h"
#include "generators/common/modulo/TModuloGerador.h"

void Escritores::GeraAM_OBELAC(TModuloGerador& dm)
{
    dm.Gravar_Somente_Vazio();
}
