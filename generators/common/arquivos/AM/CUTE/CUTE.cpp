// 5.14 CUTE: the municipal treasury's single account, always sent empty.
#include "generators/common/arquivos/AM/CUTE/CUTE.h"

#include "generators/common/modulo/TModuloGerador.h"

void Escritores::GeraAM_CUTE(TModuloGerador& dm)
{
    dm.Contador = 0;
    if (!dm.Abrir_Arquivo())
        return;
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
