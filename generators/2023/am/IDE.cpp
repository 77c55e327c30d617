// 5.01 IDE: the identification of the submission: one line per client base.
// Unlike 2024: the municipality code and today's date are checked too, and
// the city hall without CNPJ is logged as the municipality's, naming the
// run's entity.
#include "generators/2023/TdmGera2023.h"

void TdmGera2023::GeraAM_IDE()
{
    if (!Abrir_Arquivo())
        return;
    Gravar_Identificacao_Mensal([](const QString& nome) {
        return TLinhaLog{QStringLiteral("CNPJ DO MUNICIPIO"), QStringLiteral("NÃO ENCONTRADO"),
                         QStringLiteral("TEM QUE TER ENTIDADE PREFEITURA CADASTRADA COM CNPJ EM: MÓDULO CONTAS - "
                                        "CADASTROS AUXILIARES - ENTIDADES CONTABEIS - ABA DADOS DA ENTIDADE. "
                                        "ENTIDADE:  ")
                             + nome,
                         false};
    });
}
