// 5.24 CONCIBANC: the other years' writer; an item's document number is its
// cheque number alone.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/CONCIBANC/CONCIBANC.h"

void TdmGERA2024::GeraAM_CONCIBANC()
{
    Escritores::GeraAM_CONCIBANC(*this, {.titulo = QStringLiteral("5.24 CONCIBANC – Conciliação Bancária"),
                                         .numeroDoLancamento = false});
}
