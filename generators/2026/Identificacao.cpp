// What the identification files (IDE) of the packages have in common: the
// first year of the multi-year plan and the identification of the chosen
// entity.
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

int TdmGERA2026::Primeiro_Ano_PPA(int exercicio)
{
    int bissexto = exercicio;
    while (!::Ano_Bissexto(bissexto))
        --bissexto;
    return exercicio >= bissexto + 2 ? bissexto + 2 : bissexto - 2;
}

void TdmGERA2026::Gravar_Identificacao_Entidade(const TIdentificacaoEntidade& ide)
{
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
    Verificar_Identificacao(ide.municipio, cnpj, nome,
                            {QStringLiteral("CNPJ DA ENTIDADE"), QStringLiteral("NÃO ENCONTRADO"),
                             QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTRO AUXILIARES - ENTIDADES CONTABEIS - "
                                            "ABA DADOS DA ENTIDADE. ENTIDADE:  ")
                                 + nome,
                             false});
    if (ide.vazio)
        Contador = 0;
    while (!CdsAux.Eof()) {
        Gravar_Linha(Campos_Identificacao(ide.municipio, cnpj, ide.larguraOrgao) + ide.campos()
                         + Campo_Data_Geracao() + Formata_Campo(QStringLiteral("ST"), 20, QString()),
                     true);
        if (ide.vazio)
            ++Contador;
        Proximo_Registro();
    }
    if (ide.vazio && Contador == 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
