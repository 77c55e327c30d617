// 5.25 CAIXA: the other years' writer with this year's rules: the month's
// movements alone make no cash position, and January moves the opening
// balances of the sources of groups 720 and 721 from their old code.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/CAIXA/CAIXA.h"

void TdmGERA2024::GeraAM_CAIXA()
{
    Escritores::GeraAM_CAIXA(*this, {.titulo = QStringLiteral("5.25 CAIXA - Caixa"),
                                     .posicaoPeloMovimento = false,
                                     .fontesAntigasEmJaneiro = true});
}
