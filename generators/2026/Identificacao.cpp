// What the identification files (IDE) of the packages have in common: the
// first fields, the generation date and the client record of the run's base.
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "platform/os/Relogio.h"
#include "platform/text/Regional.h"

int TdmGERA2026::Primeiro_Ano_PPA(int exercicio)
{
    int bissexto = exercicio;
    while (!::Ano_Bissexto(bissexto))
        --bissexto;
    return exercicio >= bissexto + 2 ? bissexto + 2 : bissexto - 2;
}

QString TdmGERA2026::Campo_Data_Geracao()
{
    return Formata_Campo(QStringLiteral("DS"), 8, Regional::DateToStr(Relogio::hoje()));
}

QString TdmGERA2026::CNPJ_Prefeitura(TClientDataSet& empresas)
{
    for (empresas.First(); !empresas.Eof(); empresas.Next())
        if (empresas.FieldByName(QStringLiteral("TIPO")).AsInteger() == 1)
            return Somente_Numeros(empresas.FieldByName(QStringLiteral("CGC")).AsString());
    return QString();
}

QString TdmGERA2026::Campos_Identificacao(const QString& municipio, const QString& cnpj, int larguraOrgao) const
{
    return Formata_Campo(QStringLiteral("TF"), 5, municipio) + Formata_Campo(QStringLiteral("SP"), 14, cnpj)
           + Formata_Campo(QStringLiteral("TF"), larguraOrgao, CodigoSicom)
           + Formata_Campo(QStringLiteral("TF"), 2, tipoOrgao);
}

QString TdmGERA2026::Linha_Identificacao_Mensal(const QString& cnpj) const
{
    return Campos_Identificacao(CodMunENT, cnpj, 2) + Formata_Campo(QStringLiteral("IN"), 4, AnoAtu)
           + Formata_Campo(QStringLiteral("IN"), 2, mesAtu) + Campo_Data_Geracao()
           + Formata_Campo(QStringLiteral("ST"), 20, QString());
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
    const QString entidade = QStringLiteral(". ENTIDADE:  ") + nome;
    if (ide.municipio.isEmpty())
        Gravar_Log({QStringLiteral("CÓDIGO TRIBUNAL DO MUNICIPIO"), QStringLiteral("NÃO ENCONTRADO"),
                    QStringLiteral("VERIFICAR NA TELA DE GERAÇÃO DOS ARQUIVOS") + entidade, false});
    if (cnpj.isEmpty())
        Gravar_Log({QStringLiteral("CNPJ DA ENTIDADE"), QStringLiteral("NÃO ENCONTRADO"),
                    QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTRO AUXILIARES - ENTIDADES CONTABEIS - ABA "
                                   "DADOS DA ENTIDADE")
                        + entidade,
                    false});
    if (DataATU.isEmpty())
        Gravar_Log({QStringLiteral("DATA"), QStringLiteral("NÃO ENCONTRADO NO COMPUTADOR LOCAL"),
                    QStringLiteral("VERIFICAR NA TELA DE GERAÇÃO DOS ARQUIVOS") + entidade, false});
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
