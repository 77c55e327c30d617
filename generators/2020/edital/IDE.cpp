// 4.01 IDE of the procurement notices: the city hall's CNPJ whatever the
// entity, the exercise, the month and the submission's sequence.
// Unlike 2021: the CNPJ is the city hall's (the first entity of type 1),
// not the chosen entity's; the entity's name still in the advice. One line
// for the run's client base only (a database of several bases once wrote
// one line per base).
#include "generators/2020/TdmGera2020.h"

#include "core/Funcoes.h"

void TdmGera2020::Gravar_Identificacao_Prefeitura(const QString& depois)
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    Abrir_Cliente_Da_Base(CdsAux);
    Abrir_Entidades_Da_Base();
    const QString cnpj = CNPJ_Prefeitura(CdsAux2);
    const QString nome = Nome_Entidade(CdsAux2);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    Verificar_Identificacao(CodMunENT, cnpj, nome,
                            {QStringLiteral("CNPJ DA ENTIDADE"), QStringLiteral("NÃO ENCONTRADO"),
                             QStringLiteral("INFORMAR EM: MÓDULO CONTAS - PARÂMETROS GERAIS - ENTIDADES CONTABEIS - "
                                            "ABA DADOS DA ENTIDADE. ENTIDADE:  ")
                                 + nome,
                             false});
    while (!CdsAux.Eof()) {
        Gravar_Linha(Campos_Identificacao(CodMunENT, cnpj, 3) + Formata_Campo(QStringLiteral("IN"), 4, AnoAtu)
                         + Formata_Campo(QStringLiteral("IN"), 2, mesAtu) + Campo_Data_Geracao()
                         + Formata_Campo(QStringLiteral("ST"), 20, QString()) + depois,
                     true);
        ++Contador;
        Proximo_Registro();
    }
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}

void TdmGera2020::GeraEDITAL_IDE()
{
    Gravar_Identificacao_Prefeitura(Formata_Campo(QStringLiteral("ST"), 3, nroSeqRemessaMes.trimmed()));
}
