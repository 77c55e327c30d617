// 5.01 IDE: the identification of the submission: one line, for the run's
// client base. Unlike 2025: only the city hall's CNPJ is checked, once,
// before the line (not the municipality code nor the date), and its advice
// ends with a full stop and a blank.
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
