// 5.14 CUTE: the municipal treasury's single account, always sent empty.
#include "generators/2026/TdmGERA2026.h"

void TdmGERA2026::GeraAM_CUTE()
{
    Contador = 0;
    if (!Abrir_Arquivo(QStringLiteral("5.14 CUTE – Conta Única do Tesouro Municipal")))
        return;
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
