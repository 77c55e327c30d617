// What the identification files (IDE) of every year share: the first fields,
// the generation date, the city hall's CNPJ, the checks run before the lines
// and the monthly packages' identification.
#include "generators/common/modulo/TModuloIdentificacao.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "platform/os/Relogio.h"
#include "platform/text/Regional.h"

// Builds the identification lines from two sets: CdsAux, whose rows set how many lines are
// written, and CdsAux2, searched for the entity's name and CNPJ. The monthly route carries the
// city hall's CNPJ, while the entity route carries that of CodEntidade and adds fields supplied by
// its caller. Both open the sets, log what is missing, write the lines and close the file. The
// checks only log, so a line goes out even with a blank CNPJ.
int TModuloIdentificacao::Primeiro_Ano_PPA(int exercicio)
{
    int bissexto = exercicio;
    while (!::Ano_Bissexto(bissexto))
        --bissexto;
    // The four-year plan starts two years after a leap year. For 2026 and 2027 the leap year found
    // is 2024, giving 2026; for 2028 and 2029 it is 2028, which gives 2026 again.
    return exercicio >= bissexto + 2 ? bissexto + 2 : bissexto - 2;
}

QString TModuloIdentificacao::Campo_Data_Geracao()
{
    return Formata_Campo(QStringLiteral("DS"), 8, Regional::DateToStr(Relogio::hoje()));
}

// Takes the first row of TIPO 1, digits only, or an empty text when there is none. It moves the
// set's cursor, so whoever uses the set next must position it again, as Nome_Entidade does with
// First.
QString TModuloIdentificacao::CNPJ_Prefeitura(TClientDataSet& empresas)
{
    for (empresas.First(); !empresas.Eof(); empresas.Next())
        if (empresas.FieldByName(QStringLiteral("TIPO")).AsInteger() == 1)
            return Somente_Numeros(empresas.FieldByName(QStringLiteral("CGC")).AsString());
    return QString();
}

QString TModuloIdentificacao::Nome_Entidade(TClientDataSet& empresas) const
{
    for (empresas.First(); !empresas.Eof(); empresas.Next())
        if (empresas.FieldByName(QStringLiteral("EMPRESA")).AsInteger() == CodEntidade)
            return empresas.FieldByName(QStringLiteral("NOME")).AsString();
    return QString();
}

// The body's code is the one field whose width varies: monthly lines pass 2, and the others bring
// their own.
QString TModuloIdentificacao::Campos_Identificacao(const QString& municipio, const QString& cnpj, int larguraOrgao) const
{
    return Formata_Campo(QStringLiteral("TF"), 5, municipio) + Formata_Campo(QStringLiteral("SP"), 14, cnpj)
           + Formata_Campo(QStringLiteral("TF"), larguraOrgao, CodigoSicom)
           + Formata_Campo(QStringLiteral("TF"), 2, tipoOrgao);
}

QString TModuloIdentificacao::Linha_Identificacao_Mensal(const QString& cnpj) const
{
    return Campos_Identificacao(CodMunENT, cnpj, 2) + Formata_Campo(QStringLiteral("IN"), 4, AnoAtu)
           + Formata_Campo(QStringLiteral("IN"), 2, mesAtu) + Campo_Data_Geracao()
           + Formata_Campo(QStringLiteral("ST"), 20, QString());
}

void TModuloIdentificacao::Verificar_Identificacao_Planejamento()
{
    // "00" is what Verificar_Codigo_Sicom leaves for an entity without a code, so here it means
    // not informed.
    if (CodigoSicom.trimmed() == QLatin1String("00"))
        Gravar_Log({QStringLiteral("CÓDIGO DO ORGÃO, CONFORME CADASTRADO NO PORTAL SICOM"),
                    QStringLiteral("NÃO INFORMADO."), QStringLiteral("INFORMAR EM CONFIGURAÇÕES - ABA ENTIDADES"),
                    false});
    if (Texto_Em_Branco(CodMunENT))
        Gravar_Log({QStringLiteral("CÓDIGO TRIBUNAL DO MUNICIPIO"), QStringLiteral("NÃO ENCONTRADO"),
                    QStringLiteral("VERIFICAR NA TELA DE GERAÇÃO DOS ARQUIVOS."), false});
    if (Texto_Em_Branco(CgcENT))
        Gravar_Log({QStringLiteral("CNPJ DA ENTIDADE"), QStringLiteral("NÃO ENCONTRADO"),
                    QStringLiteral("INFORMAR EM: MÓDULO ORÇAMENTO - CADASTROS AUXILIARES - ENTIDADES CONTABEIS "
                                   "- ABA DADOS DA ENTIDADE"),
                    false});
}

// The caller supplies the whole row for a missing CNPJ because the advice on where to fill it in
// differs between files.
void TModuloIdentificacao::Verificar_Identificacao(const QString& municipio, const QString& cnpj, const QString& nome,
                                             const TLinhaLog& semCnpj)
{
    const QString entidade = QStringLiteral(". ENTIDADE:  ") + nome;
    if (municipio.isEmpty())
        Gravar_Log({QStringLiteral("CÓDIGO TRIBUNAL DO MUNICIPIO"), QStringLiteral("NÃO ENCONTRADO"),
                    QStringLiteral("VERIFICAR NA TELA DE GERAÇÃO DOS ARQUIVOS") + entidade, false});
    if (cnpj.isEmpty())
        Gravar_Log(semCnpj);
    if (DataATU.isEmpty())
        Gravar_Log({QStringLiteral("DATA"), QStringLiteral("NÃO ENCONTRADO NO COMPUTADOR LOCAL"),
                    QStringLiteral("VERIFICAR NA TELA DE GERAÇÃO DOS ARQUIVOS") + entidade, false});
}

// Leaves CdsAux open for the caller's line loop and returns the CNPJ. If CodEntidade is not among
// the entities, name and CNPJ stay empty and the missing CNPJ is logged.
QString TModuloIdentificacao::Iniciar_Identificacao_Entidade(const QString& municipio, const QString& resolverSemCnpj,
                                                             bool soCnpj)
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
    const TLinhaLog semCnpj{QStringLiteral("CNPJ DA ENTIDADE"), QStringLiteral("NÃO ENCONTRADO"),
                            (resolverSemCnpj.isEmpty()
                                 ? QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTRO AUXILIARES - ENTIDADES "
                                                  "CONTABEIS - ABA DADOS DA ENTIDADE. ENTIDADE:  ")
                                 : resolverSemCnpj)
                                + nome,
                            false};
    // With soCnpj the municipality and date checks are skipped, and only the CNPJ is looked at.
    if (!soCnpj)
        Verificar_Identificacao(municipio, cnpj, nome, semCnpj);
    else if (cnpj.isEmpty())
        Gravar_Log(semCnpj);
    return cnpj;
}

void TModuloIdentificacao::Gravar_Identificacao_Mensal(const TLinhaLog& semCnpj, bool soCnpj)
{
    // Wraps the fixed row in a function that ignores the entity's name, so both overloads share
    // one body.
    Gravar_Identificacao_Mensal([&semCnpj](const QString&) { return semCnpj; }, soCnpj);
}

// Takes a function because the log row may need the entity's name, known only after the sets are
// open.
void TModuloIdentificacao::Gravar_Identificacao_Mensal(const std::function<TLinhaLog(const QString&)>& semCnpj,
                                                       bool soCnpj)
{
    Abrir_Cliente_Da_Base(CdsAux);
    Abrir_Entidades_Da_Base();
    const QString cnpjPrefeitura = CNPJ_Prefeitura(CdsAux2);
    const QString nome = Nome_Entidade(CdsAux2);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    if (!soCnpj)
        Verificar_Identificacao(CodMunENT, cnpjPrefeitura, nome, semCnpj(nome));
    else if (cnpjPrefeitura.isEmpty())
        Gravar_Log(semCnpj(nome));
    while (!CdsAux.Eof()) {
        Gravar_Linha(Linha_Identificacao_Mensal(cnpjPrefeitura), true);
        Proximo_Registro();
    }
    Fechar_Arquivo();
}

void TModuloIdentificacao::Gravar_Identificacao_Entidade(const TIdentificacaoEntidade& ide)
{
    const QString cnpj = Iniciar_Identificacao_Entidade(ide.municipio, ide.resolverSemCnpj, ide.soCnpj);
    // Contador is reset and counted only when the file must say that it is empty; otherwise it is
    // left alone.
    if (ide.vazio)
        Contador = 0;
    while (!CdsAux.Eof()) {
        // campos() is called again for each line, so it can depend on the current row.
        Gravar_Linha(Campos_Identificacao(ide.municipio, cnpj, ide.larguraOrgao) + ide.campos()
                         + Campo_Data_Geracao() + Formata_Campo(QStringLiteral("ST"), 20, QString()) + ide.depois,
                     true);
        if (ide.vazio)
            ++Contador;
        Proximo_Registro();
    }
    // The empty-file mark has to be written before the file is closed.
    if (ide.vazio && Contador == 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
