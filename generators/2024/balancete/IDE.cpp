// 5.01 IDE of the trial balance: the monthly package's identification, its
// CNPJ check named after the municipality. Unlike 2025: its advice ends with
// a full stop.
#include "generators/2024/TdmGERA2024.h"

void TdmGERA2024::GeraBALANCETE_IDE()
{
    if (!Abrir_Arquivo())
        return;
    Gravar_Identificacao_Mensal({QStringLiteral("CNPJ DO MUNICIPIO - VER LAYOUT"), QStringLiteral("NÃO ENCONTRADO"),
                                 QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTRO AUXILIARES - ENTIDADES "
                                                "CONTABEIS - ABA DADOS DA ENTIDADE."),
                                 false});
}
