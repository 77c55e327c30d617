/*
 * Opens the file, then has dm write the identification lines, passing it a function that builds
 * the log entry for a missing CNPJ from the name it is given; nothing is written when the file
 * does not open.
 */
#include "generators/common/arquivos/AM/IDE/IDE.h"

#include "generators/common/modulo/TModuloGerador.h"

void Escritores::GeraAM_IDE_CNPJ_Prefeitura(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Gravar_Identificacao_Mensal(
        [](const QString& nome) {
            return TLinhaLog{QStringLiteral("CNPJ DA ENTIDADE"), QStringLiteral("NÃO ENCONTRADO"),
                             QStringLiteral("INFORMAR EM: MÓDULO CONTAS - PARÂMETROS GERAIS - ENTIDADES CONTABEIS - "
                                            "ABA DADOS DA ENTIDADE. ENTIDADE:  ")
                                 + nome,
                             false};
        },
        true);
}
