// 5.01 IDE of the trial balance: the monthly package's identification.
// Unlike 2024: the city hall without CNPJ is logged as the entity's
// ("CNPJ DA ENTIDADE"), its advice naming the general parameters' window
// and the run's entity.
#include "generators/2023/TdmGera2023.h"

void TdmGera2023::GeraBALANCETE_IDE()
{
    if (!Abrir_Arquivo())
        return;
    Gravar_Identificacao_Mensal([](const QString& nome) {
        return TLinhaLog{QStringLiteral("CNPJ DA ENTIDADE"), QStringLiteral("NÃO ENCONTRADO"),
                         QStringLiteral("INFORMAR EM: MÓDULO CONTAS - PARÂMETROS GERAIS - ENTIDADES CONTABEIS - "
                                        "ABA DADOS DA ENTIDADE. ENTIDADE:  ")
                             + nome,
                         false};
    });
}
