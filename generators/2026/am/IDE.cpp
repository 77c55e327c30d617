// 5.01 IDE: the identification of the submission: one line, for the run's
// client base, whose city hall's CNPJ is checked.
#include "generators/2026/TdmGERA2026.h"

void TdmGERA2026::GeraAM_IDE()
{
    if (!Abrir_Arquivo())
        return;
    Gravar_Identificacao_Mensal({QStringLiteral("CNPJ DA PREFEITURA - VER LAYOUT"), QStringLiteral("NÃO ENCONTRADO"),
                                 QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTRO AUXILIARES - ENTIDADES "
                                                "CONTABEIS - ABA DADOS DA ENTIDADE"),
                                 false},
                                true);
}
