// 5.01 IDE: the identification of the submission: one line, for the run's
// client base. Unlike 2026, the municipality code and today's date are
// checked too, once, before the line.
#include "generators/2025/TdmGERA2025.h"

void TdmGERA2025::GeraAM_IDE()
{
    if (!Abrir_Arquivo())
        return;
    Gravar_Identificacao_Mensal({QStringLiteral("CNPJ DA PREFEITURA - VER LAYOUT"), QStringLiteral("NÃO ENCONTRADO"),
                                 QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTRO AUXILIARES - ENTIDADES "
                                                "CONTABEIS - ABA DADOS DA ENTIDADE"),
                                 false});
}
