/*
 * Leaves the whole file to one module call, without any query.
 */
#include "generators/common/arquivos/AM/AOB/AOB.h"
#include "generators/common/modulo/TModuloGerador.h"

void Escritores::GeraAM_AOB(TModuloGerador& dm)
{
    dm.Gravar_Somente_Vazio();
}
