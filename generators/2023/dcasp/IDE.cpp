// 5.01 IDE of the accounting statements: the entity and the kind of statements.
// Unlike 2024: the advice for an entity without CNPJ points to the general
// parameters of the accounts module.
#include "generators/2023/TdmGera2023.h"

void TdmGera2023::GeraDCASP_IDE()
{
    if (!Abrir_Arquivo())
        return;
    const QString cnpj = Iniciar_Identificacao_Entidade(
        CodMunENT, QStringLiteral("INFORMAR EM: MÓDULO CONTAS - PARÂMETROS GERAIS - ENTIDADES CONTABEIS - ABA DADOS "
                                  "DA ENTIDADE. ENTIDADE:  "));
    const QString tipo = tipoDCASP == QLatin1String("ISOLADO") ? QStringLiteral("1") : QStringLiteral("2");
    const int registros = CdsAux.RecordCount();
    int n = 0;
    while (!CdsAux.Eof()) {
        // The last client's record goes without its line end.
        Gravar_Linha(Campos_Identificacao(CodMunENT, cnpj, 2) + Formata_Campo(QStringLiteral("IN"), 1, tipo)
                         + Formata_Campo(QStringLiteral("IN"), 4, AnoAtu) + Campo_Data_Geracao()
                         + Formata_Campo(QStringLiteral("ST"), 20, QString()),
                     ++n < registros);
        Proximo_Registro();
    }
    Fechar_Arquivo();
}
