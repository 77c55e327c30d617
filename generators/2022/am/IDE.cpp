// 5.01 IDE: the identification of the submission: one line per client base.
// Unlike 2023: only the city hall's CNPJ is checked, once, before the lines,
// under its own caption and advice naming the run's entity.
#include "generators/2022/TdmGera2022.h"

void TdmGera2022::GeraAM_IDE()
{
    if (!Abrir_Arquivo())
        return;
    Gravar_Identificacao_Mensal(
        [](const QString& nome) {
            return TLinhaLog{QStringLiteral("CNPJ DA ENTIDADE"), QStringLiteral("NÃO ENCONTRADO"),
                             QStringLiteral("INFORMAR EM: MÓDULO CONTAS - PARÂMETROS GERAIS - ENTIDADES CONTABEIS - "
                                            "ABA DADOS DA ENTIDADE. ENTIDADE:  ")
                                 + nome,
                             false};
        },
        true);
}
