// 5.01 IDE: the identification of the submission: one line, for the run's
// client base. Only the city hall's CNPJ is checked, once, before the line.
#include "generators/2024/TdmGERA2024.h"

void TdmGERA2024::GeraAM_IDE()
{
    if (!Abrir_Arquivo())
        return;
    Gravar_Identificacao_Mensal({QStringLiteral("CNPJ DA PREFEITURA - VER LAYOUT"), QStringLiteral("NÃO ENCONTRADO"),
                                 QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTRO AUXILIARES - ENTIDADES "
                                                "CONTABEIS - ABA DADOS DA ENTIDADE. "),
                                 false},
                                true);
}
