// The works tender file that carries no contract of any entity.
#include "generators/common/arquivos/OBRA/LICOBRAS/LICOBRAS.h"

void Escritores::GeraOBRA_LICOBRAS(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    dm.Atualizar_Progresso(dm.tela.progParcial, 0, 0, false);
    dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
