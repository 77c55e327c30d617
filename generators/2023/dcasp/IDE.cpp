// 5.01 IDE of the accounting statements: the entity and the kind of statements.
// Unlike 2024: the advice for an entity without CNPJ points to the general
// parameters of the accounts module.
#include "generators/2023/TdmGera2023.h"

#include "core/Funcoes.h"

void TdmGera2023::GeraDCASP_IDE()
{
    if (!Abrir_Arquivo())
        return;
    Abrir_Cliente_Da_Base(CdsAux);
    Abrir_Entidades_Da_Base();
    QString nome;
    QString cnpj;
    for (CdsAux2.First(); !CdsAux2.Eof(); CdsAux2.Next())
        if (CdsAux2.FieldByName(QStringLiteral("EMPRESA")).AsInteger() == CodEntidade) {
            nome = CdsAux2.FieldByName(QStringLiteral("NOME")).AsString();
            cnpj = Somente_Numeros(CdsAux2.FieldByName(QStringLiteral("CGC")).AsString());
            break;
        }
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    Verificar_Identificacao(CodMunENT, cnpj, nome,
                            {QStringLiteral("CNPJ DA ENTIDADE"), QStringLiteral("NÃO ENCONTRADO"),
                             QStringLiteral("INFORMAR EM: MÓDULO CONTAS - PARÂMETROS GERAIS - ENTIDADES CONTABEIS - "
                                            "ABA DADOS DA ENTIDADE. ENTIDADE:  ")
                                 + nome,
                             false});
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
