// 5.01 IDE of the trial balance: the monthly package's identification.
#include "generators/common/arquivos/BALANCETE/IDE/IDE.h"

void Escritores::GeraBALANCETE_IDE(TModuloGerador& dm)
{
    // When the file does not open, nothing is written or logged here.
    if (!dm.Abrir_Arquivo())
        return;
    dm.Gravar_Identificacao_Mensal([](const QString& nome) {
        // This function only builds the log entry; `nome` closes the advice, so the user sees
        // which entity's registration to complete.
        return TLinhaLog{QStringLiteral("CNPJ DA ENTIDADE"), QStringLiteral("NÃO ENCONTRADO"),
                         QStringLiteral("INFORMAR EM: MÓDULO CONTAS - PARÂMETROS GERAIS - ENTIDADES CONTABEIS - "
                                        "ABA DADOS DA ENTIDADE. ENTIDADE:  ")
                             + nome,
                         false};
    });
}
