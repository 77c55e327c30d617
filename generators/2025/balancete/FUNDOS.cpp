// 5.02 FUNDOS: the municipal funds. This year's file carries no fund data:
// its selection (an entity of code 0) is read and no line is written, so the
// file is "99;" alone. Unlike 2026, no record is written even when such an
// entity exists.
#include "generators/2025/TdmGERA2025.h"

void TdmGERA2025::GeraBALANCETE_FUNDOS()
{
    if (!Abrir_Arquivo(QStringLiteral("5.02\tFUNDOS – Cadastro dos Fundos Municipais")))
        return;
    Contador = 0;
    Abrir_Consulta(QStringLiteral("select empresa from tabempresa where empresa = '0' "), CdsAux);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
