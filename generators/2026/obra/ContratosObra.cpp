// The month's works contracts as the works package selects and checks them.
#include "generators/2026/obra/ContratosObra.h"

#include "core/FuncoesTexto.h"
#include "generators/common/CamposCds.h"

#include <QDate>
#include <QRegularExpression>

namespace ContratosObra_ {

// A contract number cut before its first "/" (whole when it has none or
// begins with one).
QString Antes_Da_Barra(const QString& x)
{
    // POSITION gives 0 when there is no slash and 1 when the text begins with one, so only a
    // result above 1 is cut: '123/2026' has its slash at 4 and yields the first 3 characters,
    // '123', while '/2026' stays whole. x is pasted in four times, so it has to be an expression
    // that can be repeated. A NULL x falls to the ELSE and stays NULL.
    return QStringLiteral("CASE WHEN POSITION('/' IN ") + x + QStringLiteral(") > 1 THEN SUBSTRING(") + x
           + QStringLiteral(" FROM 1 FOR POSITION('/' IN ") + x + QStringLiteral(") - 1) ELSE ") + x
           + QStringLiteral(" END");
}

// Every works contract of the entity (:EMPRESA) signed in the month (:INI,
// :FIM), with its process, modality and works; a dispensation carried out
// as works (class 1) is reported elsewhere.
QString Nucleo()
{
    // Builds the WITH clause alone, ending in a space, so the caller's SELECT must follow
    // directly. Each SQL_Da_Base call extends the ON or WHERE condition just before it. For the
    // LEFT JOINs it has to stay in the ON: in the WHERE it would drop contracts whose joined row
    // is absent. The contract number is CONTRATO_XML, or CONTRATONUM when that is empty, cut at
    // the slash, and then CODIGO cut the same way. A contract without a tender passes the NOT,
    // because its missing class counts as '2'.
    return QStringLiteral("WITH OBRAS AS (SELECT CO.PK_CONTRATOS_OBRA, "
                          "COALESCE(TU.CODTCE, TU.ORGAO || '0' || TU.UNIDADE, A.CODLO_GESTOR) AS COD_UNIDADE, "
                          "A.CODIGO AS CONTRATO_KWIM, COALESCE(NULLIF(")
           + Antes_Da_Barra(QStringLiteral("COALESCE(NULLIF(A.CONTRATO_XML, ''), A.CONTRATONUM)"))
           + QStringLiteral(", ''), ") + Antes_Da_Barra(QStringLiteral("A.CODIGO"))
           + QStringLiteral(
               ") AS NRO_CONTRATO, CAST(A.ANO AS VARCHAR(4)) AS EXERCICIO_CONTRATO, C.NUMERO AS NUMOBRA_KWIM, "
               "COALESCE(NULLIF(C.NUMEROTCE, ''), CAST(C.NUMERO AS VARCHAR(20))) AS COD_OBRA, "
               "CL.EXECUCAO_OBRA, CL.ANO AS EXERCICIOLICITACAO, "
               "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
               "CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
               "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, "
               "CASE WHEN CL.DISCR7 LIKE '%GLOBAL%' THEN C.LOTELIC END AS NROLOTE, ")
           + TdmGERA2026::SQL_Tipo_Processo_Dispensa(QStringLiteral("'0'"))
           + QStringLiteral(
               " AS TIPOPROCESSO, CL.ARTIGO_INCISO, "
               "COALESCE(SUBSTRING(A.OBJETO_COMPLETO FROM 1 FOR 500), A.OBJETO, A.OBJETI) AS OBJETO_CONTRATO, "
               "C.PUB_LINK AS LINK_OBRA, A.DTASSI AS DATAASSINATURA, A.VALCON AS VLCONTRATO, "
               "CASE A.TIPOPRAZO_TCE WHEN 'D' THEN '1' WHEN 'M' THEN '2' END AS UNIDADEMEDIDAPRAZOEXECUCAO, "
               "A.PRAZO_TCE AS PRAZOEXECUCAO, A.FK_CODIF, ML.DESCMODLEI "
               "FROM CONTRATOS_OBRA CO "
               "JOIN CONTRATOS A ON A.PK_CONTRATOS = CO.FK_CONTRATOS ")
           + TdmGERA2026::SQL_Da_Base(QStringLiteral("A"))
           + QStringLiteral("LEFT JOIN CADOBRA C ON C.PK_CADOBRA = CO.FK_CADOBRA ")
           + TdmGERA2026::SQL_Da_Base(QStringLiteral("C"))
           + QStringLiteral("LEFT JOIN TABUNIDADE TU ON TU.CODLO = A.CODLO_GESTOR ")
           + TdmGERA2026::SQL_Da_Base(QStringLiteral("TU"))
           + QStringLiteral("LEFT JOIN CADLICITACAO LIC ON LIC.PK_CADLICITACAO = A.FK_CADLICITACAO ")
           + TdmGERA2026::SQL_Da_Base(QStringLiteral("LIC"))
           + QStringLiteral("LEFT JOIN CADLIC CL ON CL.PK_CADLIC = LIC.FK_CADLIC ")
           + TdmGERA2026::SQL_Da_Base(QStringLiteral("CL"))
           + QStringLiteral("LEFT JOIN MODLICANO MA ON CL.FK_MODLICANO = MA.PK_MODLICANO ")
           + TdmGERA2026::SQL_Da_Base(QStringLiteral("MA"))
           + QStringLiteral("LEFT JOIN MODLIC ML ON ML.PK_MODLIC = MA.FK_MODLIC ")
           + TdmGERA2026::SQL_Da_Base(QStringLiteral("ML"))
           + QStringLiteral("WHERE A.TIPOCO = '01' AND A.EMPRESA = :EMPRESA AND A.DTASSI BETWEEN :INI AND :FIM "
                            "AND NOT (ML.DESCMODLEI LIKE '%DISPENSA%' "
                            "AND COALESCE(TRIM(CL.EXECUCAO_OBRA), '2') = '1') ")
           + TdmGERA2026::SQL_Da_Base(QStringLiteral("CO")) + QStringLiteral(") ");
}

// The patterns also match longer names, so 'PREGÃO ELETRÔNICO' passes through '%PREGÃO%'. A NULL
// DESCMODLEI matches none of them, which leaves a contract without a modality out of record 10.
// The O prefix is the alias Sql gives to OBRAS.
const char* const kModalidades10 =
    "(O.DESCMODLEI LIKE '%TOMADA%' OR O.DESCMODLEI LIKE '%CONVITE%' OR O.DESCMODLEI LIKE '%CONCORRÊNCIA%' "
    "OR O.DESCMODLEI LIKE '%LEIL%' OR O.DESCMODLEI LIKE '%PREGÃO%' OR O.DESCMODLEI LIKE '%DISPENSA%')";
// Exact names here, not patterns: a dispensation described in any other words can enter record 10
// but not record 20.
const char* const kModalidades20 = "O.DESCMODLEI IN ('INEXIGIBILIDADE', 'INEXIGIBILIDADE ELETRÔNICA', 'DISPENSA', "
                                   "'DISPENSA ELETRÔNICA')";

// The contractor of the tender file's record 10: 1 CNPJ, 2 CPF, 3 other.
const char* const kContratada =
    ", CASE WHEN DF.CODTIP = '01' THEN '2' WHEN DF.CODTIP = '02' THEN '1' ELSE '3' END AS TIPODOCUMENTO, "
    "COALESCE(DF.INSMF, DF.ESTRANGEIRO_DOC) AS NRODOCUMENTOCONTRATADA, "
    "CASE WHEN DF.CODTIP = '03' THEN DF.NOME END AS NOMEESTRANGEIRO ";

} // namespace ContratosObra_

namespace ContratosObra {

// Puts one SELECT over the OBRAS clause and varies three parts of it: the declared class, the
// contractor join and the modality filter. The final EXISTS compares the entity with type 11,
// plain for LICOBRAS and negated for EXEOBRAS, so asking for the file an entity does not report
// gives an empty result, not an error.
QString Sql(TArquivo arquivo, int registro)
{
    using namespace ContratosObra_;
    // Any number other than 10 is treated as record 20.
    const bool r10 = registro == 10;
    // The contractor comes through an inner join, so in this one combination a contract whose
    // FK_CODIF finds no DESFOR row is left out.
    const bool contratada = arquivo == TArquivo::LICOBRAS && r10;
    // CODOBRA_NEW is plain concatenation: contract '15', year '2026' and works '7' give '1520267',
    // and a NULL part makes the whole code NULL. CONTDECLICITACAO is the tender's own class in
    // record 10, '2' when blank, and a fixed '3' in record 20.
    return Nucleo()
           + QStringLiteral("SELECT O.*, O.NRO_CONTRATO || O.EXERCICIO_CONTRATO || O.COD_OBRA AS CODOBRA_NEW, ")
           + (r10 ? QStringLiteral("COALESCE(NULLIF(TRIM(O.EXECUCAO_OBRA), ''), '2')") : QStringLiteral("'3'"))
           + QStringLiteral(" AS CONTDECLICITACAO")
           + (contratada ? QString::fromUtf8(kContratada) + QStringLiteral("FROM OBRAS O JOIN DESFOR DF ON "
                                                                           "DF.PK_DESFOR = O.FK_CODIF ")
                               + TdmGERA2026::SQL_Da_Base(QStringLiteral("DF"))
                         : QStringLiteral(" FROM OBRAS O "))
           + QStringLiteral("WHERE ") + QString::fromUtf8(r10 ? kModalidades10 : kModalidades20)
           + (arquivo == TArquivo::LICOBRAS ? QStringLiteral(" AND ") : QStringLiteral(" AND NOT "))
           + QStringLiteral("EXISTS (SELECT 1 FROM TABEMPRESA E WHERE E.EMPRESA = :EMPRESA AND E.TIPO = 11 ")
           + TdmGERA2026::SQL_Da_Base(QStringLiteral("E")) + QStringLiteral(") ORDER BY O.PK_CONTRATOS_OBRA");
}

// The names must match the parameters in the text of Sql, where EMPRESA stands both in the OBRAS
// clause and in the EXISTS.
TdmGERA2026::TValores Valores(const TdmGERA2026& dm)
{
    // DataINI and DataFIM are texts such as '01.05.2026'. A text in another format parses to an
    // invalid date.
    const QString formato = QStringLiteral("dd.MM.yyyy");
    return {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
            {QStringLiteral("INI"), Variant(QDate::fromString(dm.DataINI, formato))},
            {QStringLiteral("FIM"), Variant(QDate::fromString(dm.DataFIM, formato))}};
}

bool Iniciar_Arquivo(TdmGERA2026& dm, const QString& titulo)
{
    // On false the caller has to stop: no check has run and Contador still holds its earlier
    // value.
    if (!dm.Abrir_Arquivo(titulo))
        return false;
    dm.Verificar_Ano_Modalidade();
    dm.Verificar_Processo_Licitatorio();
    dm.Verificar_Codigo_Contrato();
    // Reset once per file, not per record, since both loops below add to it: three lines of record
    // 10 and two of record 20 leave 5.
    dm.Contador = 0;
    return true;
}

// Uses CdsAux1 so that the record 10 rows in CdsAux stay open beside it.
void Abrir_Registro_20(TdmGERA2026& dm, TArquivo arquivo, const TdmGERA2026::TValores& valores)
{
    dm.Abrir_Consulta(Sql(arquivo, 20), dm.CdsAux1, valores);
    dm.CdsAux1.setIndexFieldNames(QStringLiteral("PK_CONTRATOS_OBRA"));
}

// Starts at the current row, without a First, and moves on through Proximo_Registro, which takes
// no dataset: the rows must therefore be in CdsAux or the loop would not end. A row for which
// gravar returns false is passed over and not counted.
void Percorrer_Registro_10(TdmGERA2026& dm, const TGravar& gravar)
{
    TClientDataSet& cds = dm.CdsAux;
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    while (!cds.Eof()) {
        if (gravar(cds))
            ++dm.Contador;
        dm.Proximo_Registro();
    }
}

// Goes back to the first row itself, so it does not depend on where CdsAux1 was left. Progress and
// the message pump are called here for each row, written or not.
void Percorrer_Registro_20(TdmGERA2026& dm, const TGravar& gravar)
{
    TClientDataSet& cds = dm.CdsAux1;
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    for (cds.First(); !cds.Eof(); cds.Next()) {
        if (gravar(cds))
            ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }
}

void Verificar(TdmGERA2026& dm, TClientDataSet& cds, int registro)
{
    using CamposCds::campo;
    const bool r10 = registro == 10;
    const QString prefixo = r10 ? QStringLiteral("(10) ") : QStringLiteral("(20) ");
    // A value made only of spaces counts as blank, as an empty one does.
    const auto branco = [&](const char* coluna) { return campo(cds, coluna).trimmed().isEmpty(); };
    // The prefix tells the two records apart in the log. Logging returns nothing to the caller, so
    // a failed check does not hold back the line.
    const auto erro = [&](const QString& legenda, const QString& descricao, const QString& resolver) {
        dm.Gravar_Log({prefixo + legenda, descricao, resolver, false});
    };
    const QString cadastroObras =
        QStringLiteral("MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE OBRAS");
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. Número da OBRA: ") + campo(cds, "NUMOBRA_KWIM");
    const QString licitacao = QStringLiteral("INFORMAR A LICITAÇÃO EM: ") + cadastroObras;
    // This message names the contract, where the unit is registered. The others name the works.
    if (branco("COD_UNIDADE"))
        erro(QStringLiteral("CÓDIGO DA UNIDADE GESTORA DO CONTRATO: ") + campo(cds, "CONTRATO_KWIM"),
             QStringLiteral("NÃO INFORMADO."),
             QStringLiteral("INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CONTRATOS"));
    if (branco("EXERCICIOLICITACAO"))
        erro(r10 ? QStringLiteral("EXERCÍCIO DO PROCESSO LICITATÓRIO") : QStringLiteral("EXERCÍCIO DO PROCESSO"),
             naoInformado, licitacao);
    if (branco("NROPROCESSOLICITATORIO"))
        erro(r10 ? QStringLiteral("NÚMERO DO PROCESSO LICITATÓRIO") : QStringLiteral("NÚMERO DO PROCESSO"),
             naoInformado, licitacao);
    if (branco("LINK_OBRA"))
        erro(QStringLiteral("LINK DE PUBLICAÇÃO DOS DOCUMENTOS"), naoInformado,
             QStringLiteral("INFORMAR EM: ") + cadastroObras);
}

// Tries the old law first and then law 14.133. A text without 'art', an empty one included, is
// never low-value.
bool Dispensa_Baixo_Valor(const QString& artigoInciso)
{
    const QString t = artigoInciso.toLower();
    if (!t.contains(QLatin1String("art")))
        return false;
    // The numeral must close the text: 'Art. 24, inciso II' matches, 'Art. 24, inciso VIII' does
    // not.
    if (t.contains(QLatin1String("24"))
        && (t.endsWith(QLatin1String("inciso i")) || t.endsWith(QLatin1String("inciso ii"))))
        return true;
    if (!t.contains(QLatin1String("75")) || !t.contains(QLatin1String("14.133")))
        return false;
    // Only items I and II are low-value: a bare " i" would also be found in
    // "inciso" and "viii" (an emergency works contract), which must be sent.
    static const QRegularExpression palavras(QStringLiteral("[^a-z]+"));
    // Digits and punctuation separate the words: 'art. 75, ii, lei 14.133' gives art, ii, lei and
    // is low-value, while 'art. 75, viii, lei 14.133' gives art, viii, lei and is not.
    const QStringList p = t.split(palavras, Qt::SkipEmptyParts);
    return p.contains(QLatin1String("i")) || p.contains(QLatin1String("ii"));
}

QString Codigo_Orgao(const TdmGERA2026& dm)
{
    // '02' becomes '002'.
    return Completa_Zeros(dm.CodigoSicom, 3);
}

} // namespace ContratosObra
