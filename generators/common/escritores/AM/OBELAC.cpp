/*
 * Hands the item's title to Gravar_Somente_Vazio and selects no rows of its own.
 */
#include "generators/common/escritores/AM/OBELAC.h"
#include "generators/common/TModuloGerador.h"

void Escritores::GeraAM_OBELAC(TModuloGerador& dm)
{
    dm.Gravar_Somente_Vazio(QStringLiteral("5.24 OBELAC - Outras Baixas de Empenhos por Lançamento Contábil"));
}
