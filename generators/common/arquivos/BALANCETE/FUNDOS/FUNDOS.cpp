// 5.02 FUNDOS: the municipal funds. The file carries no fund data: its
// selection (an entity of code 0) is read and no line is written, so the
// file is "99;" alone, even when such an entity exists.
#include "generators/common/arquivos/BALANCETE/FUNDOS/FUNDOS.h"

void Escritores::GeraBALANCETE_FUNDOS(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    dm.Abrir_Consulta(QStringLiteral("select empresa from tabempresa where empresa = '0' "), dm.CdsAux);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
