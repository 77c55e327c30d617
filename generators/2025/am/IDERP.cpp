// 5.33 IDERP: the file every year that includes the shared writer writes alike.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/IDERP/IDERP.h"

void TdmGERA2025::GeraAM_IDERP()
{
    Escritores::GeraAM_IDERP(*this, {.titulo = QStringLiteral("5.33 IDERP – Inscrição de Despesas do Exercício em Restos a Pagar")});
}
