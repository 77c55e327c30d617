// 5.36 DIPR: the file every year that includes the shared writer writes alike.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/DIPR/DIPR.h"

void TdmGERA2025::GeraAM_DIPR()
{
    Escritores::GeraAM_DIPR(*this, {.titulo = QStringLiteral("5.36 DIPR – Demonstrativo de Informações Previdenciárias e Repasses")});
}
