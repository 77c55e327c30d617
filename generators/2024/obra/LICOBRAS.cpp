// 5.03 LICOBRAS: this layout's tender file of works carries no contract of
// any entity, so it is always the empty-file record.
#include "generators/2024/TdmGERA2024.h"

void TdmGERA2024::GeraOBRA_LICOBRAS()
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
