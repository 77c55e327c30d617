/*
 * Produces CONCIBANC through the shared writer, passing this year's title and turning
 * numeroDoLancamento on.
 */
#include "generators/2025/TdmGERA2025.h"

#include "generators/common/arquivos/AM/CONCIBANC/CONCIBANC.h"

void TdmGERA2025::GeraAM_CONCIBANC()
{
    Escritores::GeraAM_CONCIBANC(*this, {.titulo = QStringLiteral("5.12 CONCIBANC – Conciliação Bancária"),
                                         .numeroDoLancamento = true});
}
