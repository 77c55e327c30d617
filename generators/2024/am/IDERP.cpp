// 5.45 IDERP: written by the writer the layout years share with this year's
// rules: the commitment's date is part of its key, a commitment without
// kind or availability goes without its sources, and the sources of group
// 704 stay out of the cash per source.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/IDERP/IDERP.h"

void TdmGERA2024::GeraAM_IDERP()
{
    Escritores::GeraAM_IDERP(*this, {.titulo = perfil().Titulo_Escritor(tAM, QStringLiteral("IDERP")),
                                     .dataNaChave = true,
                                     .fontesSoComMarcas = true,
                                     .grupoForaDoCaixa = QStringLiteral("704")});
}
