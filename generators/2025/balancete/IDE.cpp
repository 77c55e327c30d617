// 5.01 IDE of the trial balance: the monthly package's identification, its
// CNPJ check named after the municipality.
// Unlike 2026: nothing the court or the log sees; the record, the three
// checks and their texts are 2026's, written here by the monthly package's
// identification where 2026's writer lists them itself.
#include "generators/2025/TdmGERA2025.h"

void TdmGERA2025::GeraBALANCETE_IDE()
{
    if (!Abrir_Arquivo())
        return;
    Gravar_Identificacao_Mensal({QStringLiteral("CNPJ DO MUNICIPIO - VER LAYOUT"), QStringLiteral("NÃO ENCONTRADO"),
                                 QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTRO AUXILIARES - ENTIDADES "
                                                "CONTABEIS - ABA DADOS DA ENTIDADE"),
                                 false});
}
