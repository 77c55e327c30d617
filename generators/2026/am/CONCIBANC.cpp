#include "generators/2026/TdmGERA2026.h"

#include "generators/common/arquivos/AM/CONCIBANC/CONCIBANC.h"

void TdmGERA2026::GeraAM_CONCIBANC()
{
    Escritores::GeraAM_CONCIBANC(*this, {.titulo = QStringLiteral("5.12 CONCIBANC – Conciliação Bancária"),
                                         .numeroDoLancamento = true});
}
