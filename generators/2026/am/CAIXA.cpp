// 5.13 CAIXA: written by the writer the layout years share.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/AM/CAIXA/CAIXA.h"

void TdmGERA2026::GeraAM_CAIXA() { Escritores::GeraAM_CAIXA(*this, {.titulo = QStringLiteral("5.13 CAIXA - Caixa")}); }
