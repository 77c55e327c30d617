// 5.35 TCE: the special audit processes of the entity. The suite keeps no
// register of them, so the file carries only the empty-file record.
#include "generators/common/arquivos/AM/TCE/TCE.h"

void Escritores::GeraAM_TCE(TModuloGerador& dm)
{
    dm.Gravar_Somente_Vazio();
}
