/*
 * Has the generator write the file as empty, under the title given.
 */
#include "generators/common/escritores/AM/AOB.h"
#include "generators/common/TModuloGerador.h"

void Escritores::GeraAM_AOB(TModuloGerador& dm)
{
    dm.Gravar_Somente_Vazio(QStringLiteral("5.25 AOB - Anulações de Outras Baixas de Empenhos por Lançamento Contábil"));
}
