// 5.48 DIPR: written by the writer the layout years share; a detail row
// without its statement code is not logged for it.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/DIPR/DIPR.h"

void TdmGERA2024::GeraAM_DIPR()
{
    Escritores::GeraAM_DIPR(*this, {.titulo = perfil().Titulo_Escritor(tAM, QStringLiteral("DIPR")),
                                    .verificaCodigoDetalhe = false});
}
