// The opening file's parts that the years share: the month's processes,
// their items and allocations, record 10's checks and one process's records.
#include "generators/common/arquivos/AM/ABERLIC/AberturaLicitacao.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

#include <limits>

namespace AberturaLicitacao {

using CamposCds::campo;

// SQL over CADLIC CL: the judgement criterion, object nature and object of
// record 10, each followed by ", ".
const char* const kCriterioJulgamento =
    "CASE WHEN CL.DISCR7 LIKE '%MAIOR PRECO%' THEN '4' "
    "WHEN CL.DISCR7 LIKE '%TECNICA E PRECO%' THEN '3' "
    "WHEN CL.DISCR7 LIKE '%MELHOR TECNICA%' THEN '2' "
    "ELSE '1' END AS CRITERIOJULGAMENTO, "
    "COALESCE(CL.ESPECIETCE, '2') AS NATUREZAOBJETO, CL.DISCR AS OBJETO, ";

// SQL over CADLIC CL: the execution term, payment, acceptance and
// adjudication columns of record 10, each followed by ", ".
const char* const kPrazoCriterios =
    "CL.PRAZOEXTP, CL.PRAZOEX AS PRAZOEXECUCAO, CL.DISCR9 AS FORMAPAGAMENTO, "
    "CL.DISCR7 AS CRITERIOACEITABILIDADE, "
    "CASE WHEN CL.DISCR7 LIKE '%MAIOR DESCONTO%' THEN '1' "
    "WHEN CL.DISCR7 LIKE '%MENOR ACRESCIMO%' THEN '2' "
    "WHEN CL.DISCR7 LIKE '%MENOR PRECO GLOBAL%' AND COALESCE(CL.ESPECIETCE, '2') = '1' THEN '4' "
    "ELSE '3' END AS CRITERIOADJUDICACAO, ";

// These menu paths hold accented letters in narrow literals, so the checks below turn them into
// text with QString::fromUtf8. Reading them as Latin-1, as is done with the plain column names,
// would turn one accented letter into two wrong ones.
const char* const kCadLicitacao = "Informar em: Compras > Cad.Licitação";
const char* const kCadastro = "MÓDULO COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > CADASTRO DE LICITAÇÃO";
const char* const kPublicacoes = "MÓDULO COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > PUBLICAÇÕES";

// A date of the row as a moment; an empty one comes before every date.
qint64 Momento(TClientDataSet& cds, const char* nome)
{
    // The smallest qint64 stands for an empty date. In a strict "later than" test an empty left
    // side is therefore never later, while an empty right side makes a filled left side later. Two
    // empty dates are equal. Callers that must stay silent about an empty right side have to test
    // for null themselves.
    const TField& f = cds.FieldByName(QString::fromLatin1(nome));
    return f.IsNull() ? std::numeric_limits<qint64>::min() : f.AsDateTime().toMSecsSinceEpoch();
}

// Trims before the test, so a column that holds blanks alone counts as empty too.
bool Vazio(TClientDataSet& cds, const char* nome)
{
    return campo(cds, nome).trimmed().isEmpty();
}

// The judgement criterion of record 10: one blank for a contest.
QString Criterio_Julgamento(TClientDataSet& cds)
{
    // The selection's CASE ends in ELSE '1', so without this choice a contest whose text matches
    // no wording would be sent as criterion 1. The result can be a blank, so the callers that test
    // it trim it first and leave modality 4 out of the test.
    return campo(cds, "CODMODALIDADELICITACAO") == QLatin1String("4") ? QStringLiteral(" ")
                                                                        : campo(cds, "CRITERIOJULGAMENTO");
}

// The law of every process of the year: the older one.
const char* const kLei = "2";

// Checks the row on which CdsAux stands and does nothing but log: no result comes back, and the
// walk writes the process whatever is found here. The cursor must already be on the process, and
// it is not moved. The comparison of the dates with one another is left to Verificar_Datas_10.
void Verificar_Ate_Diario_Oficial_10(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    const QString processo = campo(cds, "NROPROCESSO_KWIM");
    const QString naoInformado = QStringLiteral("NÃO INFORMADO.");
    const QString cadastro = QString::fromUtf8(kCadastro);
    const QString publicacoes = QString::fromUtf8(kPublicacoes);
    const QString criterio = Criterio_Julgamento(cds).trimmed();
    if (campo(cds, "FORMAPAGAMENTO").isEmpty())
        dm.Gravar_Log({QStringLiteral("A forma de pagamento da Licitação: ") + processo, naoInformado,
                       QString::fromUtf8(kCadLicitacao), false});
    if (campo(cds, "PRAZOEXECUCAO").isEmpty())
        dm.Gravar_Log({QStringLiteral("Prazo de Execução da Licitação: ") + processo, naoInformado,
                       QString::fromUtf8(kCadLicitacao), false});
    const QString recebimento = QStringLiteral("Data prevista para recebimento da documentação");
    // The empty case is taken out first, so that the comparison of year and month below works on a
    // date that is there.
    if (campo(cds, "DTRECEBIMENTODOC").isEmpty()) {
        dm.Gravar_Log({recebimento, QStringLiteral("Nao Informado para a licitação: ") + processo,
                       QString::fromUtf8(kCadLicitacao), false});
    } else {
        // A month after the package's cannot be reported yet.
        const QDate d = cds.FieldByName(QStringLiteral("DTRECEBIMENTODOC")).AsDate();
        const QString referencia = QStringLiteral("O Exercício e Mês informados não podem ser superiores ao Exercício "
                                                  "e Mês de referência da Remessa Mensal.");
        // Set, the date is corrected where it was typed.
        const QString corrigir = QStringLiteral("Corrigir em: Compras > Cad.Licitação");
        // The year is tested before the month. With a package of month 5 of 2000, month 1 of 2001
        // is caught by the first branch although 1 is less than 5, month 6 of 2000 is caught by
        // the second, and month 12 of 1999 by neither. A test of the month alone would judge the
        // first and the last of these wrongly.
        if (d.year() > dm.AnoAtu.toInt())
            dm.Gravar_Log({recebimento, QStringLiteral("Processo Nro: ") + processo + QStringLiteral(". ") + referencia,
                           corrigir, false});
        else if (d.year() == dm.AnoAtu.toInt() && d.month() > dm.mesAtu.toInt())
            dm.Gravar_Log({recebimento, QStringLiteral("Processo Nro: ") + processo + QStringLiteral(" .") + referencia,
                           corrigir, false});
    }
    // Modality 4 is left out because Criterio_Julgamento gives it a blank, which is none of the
    // four codes and would be logged for a contest that has nothing to correct.
    if (campo(cds, "CODMODALIDADELICITACAO") != QLatin1String("4")
        && !QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}.contains(
            criterio))
        dm.Gravar_Log({QStringLiteral("Tipo de Licitação"), QStringLiteral("Nao Informado para a licitação: ") + processo,
                       QString::fromUtf8(kCadLicitacao), false});
    const QString abertura = QStringLiteral("DATA DE ABERTURA DO PROC. ADMINISTRATIVO");
    if (Vazio(cds, "DTABERTURA"))
        dm.Gravar_Log({abertura, QStringLiteral("NÃO INFORMADO. Processo: ") + processo, cadastro, false});
    if (Vazio(cds, "DTPUBLICACAOEDITALDO"))
        dm.Gravar_Log({QStringLiteral("DATA DE PUBLICAÇÃO DO EDITAL NO DIÁRIO OFICIAL"),
                       QStringLiteral("NÃO INFORMADO. Processo: ") + processo, publicacoes, true});

}

// The first medium's publication and its name, between the gazette's
// checks and the dates'.
void Verificar_Veiculo_1(TModuloGerador& dm)
{
    // Date and name are tested apart, so a process with neither gets two messages. The second
    // medium is not looked at here: its columns are empty whenever the process has fewer than two
    // publications outside the gazette.
    TClientDataSet& cds = dm.CdsAux;
    const QString processo = campo(cds, "NROPROCESSO_KWIM");
    const QString publicacoes = QStringLiteral("MÓDULO COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > PUBLICAÇÕES");
    if (campo(cds, "DTPUBLICACAOEDITALVEICULO1").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("DATA DE PUBLICAÇÃO DO EDITAL NO VEÍCULO DE DIVULGAÇÃO 1"),
                       QStringLiteral("NÃO INFORMADO. Processo: ") + processo, publicacoes, true});
    if (campo(cds, "VEICULO1PUBLICACAO").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("NOME DO VEÍCULO DE DIVULGAÇÃO 1"),
                       QStringLiteral("NÃO INFORMADO. Processo: ") + processo, publicacoes, true});
}

// Logs at most five messages for the current row of CdsAux: the opening after the notice, after
// the gazette, after either medium, and the notice after the receipt of the documents. The tests
// are strict, so equal moments pass. Momento works in milliseconds, so a time of day stored with
// the date counts in the comparison.
void Verificar_Datas_10(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    const QString processo = campo(cds, "NROPROCESSO_KWIM");
    const QString cadastro = QString::fromUtf8(kCadastro);
    const QString publicacoes = QString::fromUtf8(kPublicacoes);
    const QString abertura = QStringLiteral("DATA DE ABERTURA DO PROC. ADMINISTRATIVO");
    const qint64 dtAbertura = Momento(cds, "DTABERTURA");
    const qint64 dtEdital = Momento(cds, "DTEDITALCONVITE");
    const bool comAbertura = !cds.FieldByName(QStringLiteral("DTABERTURA")).IsNull();
    const QString textoAbertura = campo(cds, "DTABERTURA");
    // There is no null test here, unlike in the checks below. An empty opening is the smallest
    // moment and so is never later, but a filled opening with an empty notice date does count as
    // later and is logged.
    if (dtAbertura > dtEdital)
        dm.Gravar_Log({abertura,
                       QStringLiteral("A DATA DO PROC. ADMINISTRATIVO NÃO PODE SER POSTERIOR A DATA DO EDITAL.  "
                                      "Processo: ")
                           + processo + QStringLiteral(" DATA DE ABERTURA DO PROC. ADM.: ") + textoAbertura
                           + QStringLiteral(", DATA DO EDITAL: ") + campo(cds, "DTEDITALCONVITE"),
                       cadastro, false});
    const auto posteriorA = [&](const char* publicacao, const QString& texto) {
        // Without the null test an empty publication would be the smallest moment, and a filled
        // opening would be reported as later than a publication that does not exist. An opening
        // equal to the publication leaves here too and is accepted.
        if (!comAbertura || cds.FieldByName(QString::fromLatin1(publicacao)).IsNull()
            || dtAbertura <= Momento(cds, publicacao))
            return;
        dm.Gravar_Log({abertura,
                       texto + QStringLiteral("  Processo: ") + processo
                           + QStringLiteral(", DATA DE ABERTURA DO PROC. ADM.: ") + textoAbertura
                           + QStringLiteral(", DATA DA PUBLICAÇÃO: ") + campo(cds, publicacao),
                       publicacoes, false});
    };
    posteriorA("DTPUBLICACAOEDITALDO",
               QStringLiteral("A DATA DO PROC. ADMINISTRATIVO NÃO PODE SER POSTERIOR A DATA DE PUBLICAÇÃO DO EDITAL EM "
                              "DIÁRIO OFICIAL."));
    // Both media share one wording; the publication date added to the message is what tells them
    // apart.
    for (const char* veiculo : {"DTPUBLICACAOEDITALVEICULO1", "DTPUBLICACAOEDITALVEICULO2"})
        posteriorA(veiculo, QStringLiteral("A DATA DO PROC. ADMINISTRATIVO NÃO PODE SER POSTERIOR A DATA DE "
                                           "PUBLICAÇÃO DO EDITAL."));
    // Both dates must be filled. An empty receipt date is the smallest moment, so a filled notice
    // date would be reported as later than it. The missing receipt date has its own message in
    // Verificar_Ate_Diario_Oficial_10.
    if (!cds.FieldByName(QStringLiteral("DTEDITALCONVITE")).IsNull()
        && !cds.FieldByName(QStringLiteral("DTRECEBIMENTODOC")).IsNull()
        && dtEdital > Momento(cds, "DTRECEBIMENTODOC"))
        dm.Gravar_Log({QStringLiteral("DATA DO EDITAL"),
                       QStringLiteral("A DATA DO EDITAL NÃO PODE SER POSTERIOR À DATA DE RECEBIMENTO DA "
                                      "DOCUMENTAÇÃO.  Processo: ")
                           + processo + QStringLiteral(", DATA DO EDITAL: ") + campo(cds, "DTEDITALCONVITE")
                           + QStringLiteral(", DATA DE RECEBIMENTO DA DOCUMENTAÇÃO: ")
                           + campo(cds, "DTRECEBIMENTODOC"),
                       cadastro, false});
}

// The entity's processes of the month over CADLIC CL; `modalidades` the
// tendering ones the caller takes.
QString Do_Mes(const QString& modalidades, const QString& periodo)
{
    // The pieces are joined without adding blanks. A caller's periodo stands directly between two
    // ANDs, so it must begin and end with a blank or a bracket, and an OR at its top level needs
    // brackets, because AND binds more tightly. An empty periodo falls back to the usual condition
    // of the month. The text starts with a blank and has neither WHERE nor a leading AND, so it
    // can follow either.
    return QStringLiteral(" CL.EMPRESA = :EMPRESA AND")
           + (periodo.isEmpty() ? TModuloEdital::SQL_Licitacoes_Mes(QStringLiteral("CL")) : periodo)
           + QStringLiteral("AND") + modalidades + TModuloGerador::SQL_Da_Base(QStringLiteral("CL"));
}

// The `pular`-th notice publication in the order of their numbers, of the
// kinds `tipo`: its `coluna`.
QString Publicacao(const char* coluna, const char* tipo, const char* pular)
{
    // The arg() with three arguments fills its places in one pass, so percent signs in the LIKE
    // patterns of tipo are not read as places. FIRST 1 holds the subquery to the single value a
    // column may have. With SKIP 1, publications 3, 5 and 8 give number 5, and a process with one
    // match gives null. The date and the name of a medium come from separate calls and belong to
    // the same publication only while both calls use the same kind, order and skip.
    return QStringLiteral("(SELECT FIRST 1 %1 P.%2 FROM PUBLICLIC P WHERE P.FK_CADLIC = CL.PK_CADLIC "
                          "AND P.EDITAL = 'S' AND %3 ")
               .arg(QLatin1String(pular), QLatin1String(coluna), QLatin1String(tipo))
           + TModuloGerador::SQL_Da_Base(QStringLiteral("P")) + QStringLiteral(" ORDER BY P.NROPUBL)");
}

// One row per process, however many contracts it has: the regime from its
// first contract that has one.
QString Sql_Processos(const QString& periodo)
{
    const char* const oficial = "P.TIPOPUBL LIKE '%DIARIO OFICIAL%'";
    // NOT LIKE on a null kind yields null and would drop the row, hence the IS NULL alternative: a
    // publication without a kind counts as another medium. A notice publication thus falls under
    // exactly one of the two patterns.
    const char* const outro = "(P.TIPOPUBL IS NULL OR P.TIPOPUBL NOT LIKE '%DIARIO OFICIAL%')";
    // Publications, guests and regime come from subqueries, not joins, so they cannot multiply the
    // process's row. CADLICITACAO is joined on its smallest key for the same reason; the join is
    // an inner one, so a process without such a row is left out. inicio10, registro10 and the
    // checks read the columns by these names, so a renamed column must change there too. Natures 1
    // and 7 in the CASE of the regime must match the test in inicio10: one missing here would
    // arrive without a regime and be logged there.
    return QStringLiteral(
               "SELECT CL.PK_CADLIC, CL.NUMLIC, CL.PROCLIC AS NROPROCESSO_KWIM, "
               "CASE WHEN CL.HOUVE_RETIF = 'S' THEN '2' ELSE '1' END AS TIPOCADASTRO, "
               "EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, "
               "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, CL.ANO AS EXERCICIOLICITACAO, "
               "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, ")
           + TModuloEdital::SQL_Codigo_Modalidade_Por_Texto()
           + QStringLiteral(
               " AS CODMODALIDADELICITACAO, "
               "CASE WHEN CL.REGISTROPRECO = 'S' THEN '2' ELSE '1' END AS NATUREZAPROCEDIMENTO, CL.CHAMADAPUB, "
               "CL.PROCESSO_DATA AS DTABERTURA, CL.NUMPRO AS NROEDITAL, CL.ANOMOD AS EXERCICIOEDITAL, "
               "CL.DATAE AS DTEDITALCONVITE, CL.DTREAL AS DTRECEBIMENTODOC, ")
           + QLatin1String(kCriterioJulgamento)
           // Both natures whose regime is required read it.
           + QStringLiteral(
               "CASE WHEN COALESCE(CL.ESPECIETCE, '2') IN ('1', '7') THEN (SELECT FIRST 1 CT.REGEXE "
               "FROM CONTRATOS CT WHERE CT.FK_CADLICITACAO = C.PK_CADLICITACAO AND CT.REGEXE IS NOT NULL ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CT"))
           + QStringLiteral(" ORDER BY CT.PK_CONTRATOS) END AS REGIMEEXECUCAOOBRAS, "
               "(SELECT COUNT(DISTINCT B.CODIF) FROM CADPRO B WHERE B.NUMLIC = CL.NUMLIC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("B"))
           + QStringLiteral(
               ") AS NROCONVIDADO, ")
           + QLatin1String(kPrazoCriterios)
           + QStringLiteral("CL.MICROEMPRESA, CASE WHEN CL.DISCR7 LIKE '%GLOBAL%' AND NOT EXISTS (SELECT 1 FROM CADPROLIC PR "
               "WHERE PR.FK_CADLIC = CL.PK_CADLIC AND PR.LOTELIC IS NULL ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("PR"))
           + QStringLiteral(") THEN 'LOTE' WHEN CL.DISCR7 LIKE '%GLOBAL%' THEN 'GLOBAL' ELSE 'ITEM' END "
                            "AS PROCESSOPORLOTE, "
                            "CASE WHEN EXISTS (SELECT 1 FROM CADPROLIC PR WHERE PR.FK_CADLIC = CL.PK_CADLIC "
                            "AND PR.ITEM_LC147 IS NOT NULL ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("PR"))
           + QStringLiteral(") THEN '1' ELSE '2' END AS LIMITECONTRATACAO, ")
           + Publicacao("DTPUB", oficial, "") + QStringLiteral(" AS DTPUBLICACAOEDITALDO, ")
           + Publicacao("DTPUB", outro, "") + QStringLiteral(" AS DTPUBLICACAOEDITALVEICULO1, ")
           + Publicacao("TIPOPUBL", outro, "") + QStringLiteral(" AS VEICULO1PUBLICACAO, ")
           + Publicacao("DTPUB", outro, "SKIP 1") + QStringLiteral(" AS DTPUBLICACAOEDITALVEICULO2, ")
           + Publicacao("TIPOPUBL", outro, "SKIP 1")
           // The process's first row of the submission marks: one opening
           // per process.
           + QStringLiteral(" AS VEICULO2PUBLICACAO FROM CADLIC CL "
                            "JOIN CADLICITACAO C ON C.FK_CADLIC = CL.PK_CADLIC "
                            "AND C.PK_CADLICITACAO = (SELECT MIN(C2.PK_CADLICITACAO) FROM CADLICITACAO C2 "
                            "WHERE C2.FK_CADLIC = CL.PK_CADLIC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("C2")) + QStringLiteral(") WHERE")
           + Do_Mes(TModuloEdital::SQL_Modalidades_Por_Texto(), periodo) + TModuloGerador::SQL_Da_Base(QStringLiteral("C"))
           + QStringLiteral(" ORDER BY NROPROCESSOLICITATORIO, PK_CADLIC");
}

// The bid rows of the month's processes with their item and product.
QString Lances()
{
    // The joins are inner and start from the bids, so an item that nobody bid for does not reach
    // the lots, items and quotes selected over this text. An item with three bids comes back three
    // times. The selections below undo that with DISTINCT or GROUP BY, and a new one that counts
    // or sums must do so too. The closing blank lets a JOIN or WHERE follow directly.
    return QStringLiteral(" FROM CADPRO B "
                          "JOIN CADPROLIC_DETALHE CD ON CD.PK_CADPROLIC_DETALHE = B.FK_CADPROLIC_DETALHE "
                          "JOIN CADPROLIC CP ON CP.PK_CADPROLIC = CD.FK_CADPROLIC "
                          "JOIN CADLIC CL ON CL.PK_CADLIC = CP.FK_CADLIC "
                          "JOIN CADEST CE ON CE.PK_CADEST = B.FK_CADEST ");
}

QString Dos_Lances(const QString& periodo)
{
    // Do_Mes already limits CL, so just the other four aliases of Lances are added. The text
    // therefore fits only a FROM that defines all five.
    return Do_Mes(TModuloEdital::SQL_Modalidades_Por_Texto(), periodo)
           + TModuloGerador::SQL_Da_Base({"B", "CD", "CP", "CE"});
}

// An empty court code is no code, in every year that sends one: an empty
// item code is a rejected record, and the item must be the product the ITEM
// file declares under its own code.
extern const char* const kCodItem;
// The expression reads CE, so it needs a FROM that joins CADEST, as Lances does. Abrir_Itens
// repeats it in its GROUP BY, which has to hold the same text as the SELECT list.
const char* const kCodItem = "COALESCE(NULLIF(TRIM(CE.CADPROTCE), ''), CE.CADPRO)";
// A const at namespace scope is private to its source file unless it is first declared extern.
// AberturaComAdesoes uses kLote from another file when it opens the quotes and would not link
// without this.
extern const char* const kLote;
// Takes characters 5 to 8: a LOTELIC of ABCD0012 gives 0012. A LOTELIC shorter than five
// characters gives an empty lot, which registro13 leaves out, and a null one stays null.
const char* const kLote = "SUBSTRING(CP.LOTELIC FROM 5 FOR 4)";

// The items' allocation balances of the month's processes.
QString Saldos()
{
    // This starts from the allocation balances and not from the bids, so it also sees an item
    // without a bid, which Lances drops. Number, item and DB are matched together, because the
    // same process number and item may exist under another DB. Neither entity nor month is limited
    // here; the caller has to add both.
    return QStringLiteral(" FROM CADPROLIC_DETALHE_FIC_SALDO(-1, -1, '', '', '') S "
                          "JOIN CADPROLIC_DETALHE CD ON CD.NUMLIC = S.NUMLIC AND CD.ITEM = S.ITEM AND CD.DB = S.DB "
                          "JOIN CADPROLIC CP ON CP.PK_CADPROLIC = CD.FK_CADPROLIC "
                          "JOIN CADLIC CL ON CL.PK_CADLIC = CP.FK_CADLIC ");
}

// The allocations of the tendering processes.
QString Dos_Saldos()
{
    // No periodo is handed on, so the allocations follow the default period of Do_Mes. A year with
    // its own condition cannot pass it through here, whereas Abrir_Previstas takes one.
    return Do_Mes(TModuloEdital::SQL_Modalidades_Por_Texto()) + TModuloGerador::SQL_Da_Base({"CP"});
}

// Fills CdsAux2 with one row per process and product, sorted by process, item number and code
// (columns 1, 4 and 2). A product listed as items 3 and 7 comes once, with the ITEM_AG of item 3.
// NUMLIC and DB stand in the GROUP BY because the subselect for the item number refers to them;
// without them the statement would be refused.
void Abrir_Itens(TModuloGerador& dm, const QString& periodo)
{
    const QString codItem = QLatin1String(kCodItem);
    // These values fill the named parameters of the condition from Do_Mes, so a periodo of the
    // caller's can use no parameters beyond those supplied here.
    const TModuloGerador::TValores v = dm.Valores_Licitacoes_Mes();
    // The item number is that of the product's first row.
    dm.Abrir_Consulta(QStringLiteral("SELECT CL.PK_CADLIC, ") + codItem
                          + QStringLiteral(" AS CODITEM, CP.CADPRO, (SELECT FIRST 1 X.ITEM_AG FROM CADPROLIC X "
                                           "WHERE X.NUMLIC = CL.NUMLIC AND X.CADPRO = CP.CADPRO AND X.DB = CL.DB "
                                           "ORDER BY X.ITEM, X.PK_CADPROLIC) AS NROITEM")
                          + Lances() + QStringLiteral("WHERE") + Dos_Lances(periodo)
                          + QStringLiteral(" GROUP BY CL.PK_CADLIC, CL.NUMLIC, CL.DB, ") + codItem
                          + QStringLiteral(", CP.CADPRO ORDER BY 1, 4, 2"),
                      dm.CdsAux2, v);
}

// The condition on LT belongs to the ON part of the LEFT JOIN, so a lot without a name still comes
// back, with a null DESCLOTE that registro11 logs. Moved to the WHERE, it would drop such lots
// unnoticed. condicao stands between an AND and the text of Dos_Lances: it is either empty or
// starts with a blank and ends with an AND of its own.
void Abrir_Lotes(TModuloGerador& dm, const QString& condicao, const QString& periodo)
{
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, ") + QLatin1String(kLote)
                          + QStringLiteral(" AS NROLOTE, LT.DESCR AS DESCLOTE") + Lances()
                          + QStringLiteral("LEFT JOIN CADLOTELIC LT ON LT.FK_CADLIC = CL.PK_CADLIC "
                                           "AND LT.PK_CADLOTELIC = CP.FK_CADLOTELIC ")
                          + TModuloGerador::SQL_Da_Base(QStringLiteral("LT"))
                          + QStringLiteral("WHERE CP.LOTELIC IS NOT NULL AND") + condicao + Dos_Lances(periodo)
                          + QStringLiteral(" ORDER BY 1, 2"),
                      dm.CdsAux1, dm.Valores_Licitacoes_Mes());
}

// condicao follows the same rule as in Abrir_Lotes. DISTINCT folds the bids, so a product with
// four bids in one lot gives one row. Rows with a null LOTELIC are dropped here already, and a lot
// number that comes out blank is dropped later by registro13.
void Abrir_Itens_Dos_Lotes(TModuloGerador& dm, const QString& condicao, const QString& periodo)
{
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, ") + QLatin1String(kLote)
                          + QStringLiteral(" AS NROLOTE, ") + QLatin1String(kCodItem)
                          + QStringLiteral(" AS CODITEM, CP.CADPRO") + Lances()
                          + QStringLiteral("WHERE CP.LOTELIC IS NOT NULL AND") + condicao + Dos_Lances(periodo)
                          + QStringLiteral(" ORDER BY 1, 2, 3, 4"),
                      dm.CdsAux3, dm.Valores_Licitacoes_Mes());
}

// lote is an SQL expression over the aliases of Lances, such as kLote, and not a lot's number. Two
// item rows of 10 and 5 units with three bids each join to six rows; the inner DISTINCT brings
// them back to two and the sum is 15, where it would otherwise be 45. PK_CADPROLIC is in the inner
// list so that two item rows with equal quantities stay two. An item without a quote gives no row.
void Abrir_Cotacoes(TModuloGerador& dm, const QString& lote, const QString& periodo)
{
    // Each item row once, however many bids it has; then its quantities
    // summed per quote and unit value.
    dm.Abrir_Consulta(QStringLiteral("SELECT PK_CADLIC, NROLOTE, CODITEM, CADPRO, PK_CADORC, NUMORC, DTCOTACAO, "
                                     "VLITEM, SUM(QUAN1) AS QUANTIDADE FROM (SELECT DISTINCT CL.PK_CADLIC, ")
                          + lote + QStringLiteral(" AS NROLOTE, ") + QLatin1String(kCodItem)
                          + QStringLiteral(" AS CODITEM, CP.CADPRO, CO.PK_CADORC, CO.NUMORC, CO.DTORC AS DTCOTACAO, "
                                           "CP.VAMED1 AS VLITEM, CP.PK_CADPROLIC, CP.QUAN1")
                          + Lances()
                          + QStringLiteral("JOIN ICADORC IC ON IC.PK_ICADORC = CP.FK_ICADORC "
                                           "JOIN CADORC CO ON CO.PK_CADORC = IC.FK_CADORC WHERE")
                          + Dos_Lances(periodo) + TModuloGerador::SQL_Da_Base({"IC", "CO"})
                          + QStringLiteral(") GROUP BY PK_CADLIC, NROLOTE, CODITEM, CADPRO, PK_CADORC, NUMORC, "
                                           "DTCOTACAO, VLITEM ORDER BY 1, 2, 3, 7, 5, 8"),
                      dm.CdsAux4, dm.Valores_Licitacoes_Mes());
}

// Unlike in Abrir_Lotes, condicao ends the WHERE here: it must be a complete condition that starts
// with a blank, has no AND at its end and is not empty. It also has to limit entity and month
// itself, for neither Do_Mes nor Dos_Saldos is added. The result goes to cdsAux7, which
// registros16 turns into messages and not into records.
void Abrir_Sem_Alocacao(TModuloGerador& dm, const QString& condicao)
{
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, S.ITEM AS NROITEM") + Saldos()
                          + QStringLiteral("WHERE S.FICHA IS NULL AND") + condicao + QStringLiteral(" ORDER BY 1, 2"),
                      dm.cdsAux7, dm.Valores_Licitacoes_Mes());
}

// The unit court code reads as in Sql_Previstas.
void Abrir_Alocacoes(TModuloGerador& dm)
{
    // The result goes to CdsAux6, the dataset Abrir_Previstas fills too, under the same column
    // names. The one opened last supplies record 16, so a year calls one or the other.
    const TModuloGerador::TValores v = dm.Valores_Licitacoes_Mes();
    dm.Abrir_Consulta(QStringLiteral("SELECT CL.PK_CADLIC, COALESCE(NULLIF(TRIM(TU.CODTCE), ''), "
                                     "DD.ORGAO || '0' || DD.UNIDADE) AS CODUNIDADE, DD.FUNCAO, DD.SUBFUNCAO, "
                                     "DD.PROGRAMA, DD.PROJATIV, SUBSTRING(TC.CATEC FROM 1 FOR 1) || "
                                     "SUBSTRING(TC.CATEC FROM 3 FOR 1) || SUBSTRING(TC.CATEC FROM 5 FOR 2) || "
                                     "SUBSTRING(TC.CATEC FROM 8 FOR 2) AS NATUREZA, ")
                          + dm.SQL_Fonte_Recurso(QStringLiteral("DD"), false)
                          + QStringLiteral(" AS FONTE, SUM(S.VALORADT) AS VALOR") + Saldos()
                          + QStringLiteral("JOIN DESDIS DD ON DD.FICHA = S.FICHA AND DD.DB = S.DB "
                                           "JOIN TABCATEC TC ON TC.CATEC = DD.CATEC "
                                           "LEFT JOIN TABUNIDADE TU ON TU.CODLO = DD.CODLO AND TU.DB = DD.DB WHERE")
                          + Dos_Saldos()
                          + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 HAVING SUM(S.VALORADT) > 0 "
                                           "ORDER BY 1, 2, 3, 4, 5, 6, 7, 8"),
                      dm.CdsAux6, v);
}

// The rows of one process in the selection's order.
void Linhas_Processo(TClientDataSet& cds, qint64 chave, const std::function<void()>& porLinha)
{
    // The index is set on the first call for a dataset and kept for the processes after it.
    // Setting it on every call would repeat that work per process. FindKey below looks the key up
    // in this index, so it has to be in place first.
    if (cds.IndexFieldNames() != QLatin1String("PK_CADLIC"))
        cds.setIndexFieldNames(QStringLiteral("PK_CADLIC"));
    // A process without rows is no error here: porLinha is simply not called. registros16 uses
    // that to notice that a process has no resources.
    if (!cds.FindKey({Variant(chave)}))
        return;
    // The rows of a process lie together under the index, so the walk ends at the first foreign
    // key. Eof is tested before the field is read. porLinha reads the row under the cursor and
    // must not move this dataset, or rows would be skipped or repeated.
    for (; !cds.Eof() && cds.FieldByName(QStringLiteral("PK_CADLIC")).AsLargeInt() == chave; cds.Next())
        porLinha();
}

// Loads what the later records repeat, so it must run on a fresh Processo before any record is
// written and while CdsAux stands on the process. Messages name the process by processoKwim, which
// is PROCLIC, while the records carry nroProcesso, which is CODTCE or, when that is null, NUMERO.
// The two can differ, so they must not be exchanged.
void Processo::inicio10()
{
    TClientDataSet& cds = dm.CdsAux;
    chave = cds.FieldByName(QStringLiteral("PK_CADLIC")).AsLargeInt();
    processoKwim = campo(cds, "NROPROCESSO_KWIM");
    exercicio = campo(cds, "EXERCICIOLICITACAO");
    nroProcesso = campo(cds, "NROPROCESSOLICITATORIO");
    // Body and unit are not simply copied from the row. They are settled from the process's own
    // pair and the year of its ratification, and that result is what the records send.
    const auto responsavel =
        dm.Responsavel_Homologacao(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"), campo(cds, "EXERCICIOHOMOLOGACAO"));
    orgao = responsavel.orgao;
    unidade = responsavel.unidade;
    modalidade = campo(cds, "CODMODALIDADELICITACAO");
    naturezaObjeto = campo(cds, "NATUREZAOBJETO");
    criterioAdjudicacao = campo(cds, "CRITERIOADJUDICACAO");
    // A public call wins over price registration: with both marks set the nature is 3 and not 2.
    // com16 and registros16 decide on this final value, so the choice must come before them.
    natureza = campo(cds, "CHAMADAPUB") == QLatin1String("S") ? QStringLiteral("3") : campo(cds, "NATUREZAPROCEDIMENTO");
    // The selection reads a regime for the same two natures. For any other nature the field is
    // left empty and its absence is not logged.
    const bool obra = naturezaObjeto == QLatin1String("1") || naturezaObjeto == QLatin1String("7");
    regime = obra ? campo(cds, "REGIMEEXECUCAOOBRAS") : QString();

    // The message does not hold the process back; record 10 is still written, with an empty
    // regime.
    if (obra && regime.trimmed().isEmpty())
        erro(QStringLiteral("Regime de execução"), QStringLiteral("NÃO INFORMADO."),
             QStringLiteral("COMPRAS > LICITAÇÕES > CADASTRO DE CONTRATOS"));
}

// Fills more values than one layout needs, and the table k10 decides which are written and in
// which order. That is how the same method serves the table of 34 fields below and the one of 32
// in AberturaComAdesoes, which has neither tipoCadastro nor exercicioEdital. inicio10, or a year's
// replacement for it, must have filled the members first.
void Processo::registro10(const TTabela& k10)
{
    TClientDataSet& cds = dm.CdsAux;
    const QString microempresa = campo(cds, "MICROEMPRESA");
    // Designated initialisers must stand in the order in which TValores declares its members, so a
    // new one cannot simply go at the end. PROCESSOPORLOTE arrives as LOTE, GLOBAL or ITEM and
    // just LOTE gives 1; the trim keeps the test right if the database pads it to the longest of
    // the three. The number of guests is sent for modality 1 alone, and a term kind other than M
    // gives 1.
    const TValores v{
        .registro = QStringLiteral("10"),
        .tipoCadastro = campo(cds, "TIPOCADASTRO"),
        .lei = QLatin1String(kLei),
        .orgao = orgao,
        .unidade = unidade,
        .exercicio = exercicio,
        .processo = nroProcesso,
        .modalidade = modalidade,
        .natureza = natureza,
        .dataAbertura = campo(cds, "DTABERTURA"),
        .nroEdital = campo(cds, "NROEDITAL"),
        .exercicioEdital = campo(cds, "EXERCICIOEDITAL"),
        .dataRecebimento = campo(cds, "DTRECEBIMENTODOC"),
        .criterioJulgamento = Criterio_Julgamento(cds),
        .naturezaObjeto = naturezaObjeto,
        .objeto = campo(cds, "OBJETO"),
        .nroConvidado = modalidade == QLatin1String("1") ? campo(cds, "NROCONVIDADO") : QString(),
        .prazoTipo = campo(cds, "PRAZOEXTP") == QLatin1String("M") ? QStringLiteral("2") : QStringLiteral("1"),
        .prazo = campo(cds, "PRAZOEXECUCAO"),
        .formaPagamento = campo(cds, "FORMAPAGAMENTO"),
        .criterioAceitabilidade = campo(cds, "CRITERIOACEITABILIDADE"),
        .criterioAdjudicacao = criterioAdjudicacao,
        .porLote = campo(cds, "PROCESSOPORLOTE").trimmed() == QLatin1String("LOTE") ? QStringLiteral("1")
                                                                                     : QStringLiteral("2"),
        .microempresa = microempresa == QLatin1String("0") ? QStringLiteral("2") : QStringLiteral("1"),
        .dataEditalConvite = campo(cds, "DTEDITALCONVITE"),
        .dataDiarioOficial = campo(cds, "DTPUBLICACAOEDITALDO"),
        .dataVeiculo1 = campo(cds, "DTPUBLICACAOEDITALVEICULO1"),
        .veiculo1 = campo(cds, "VEICULO1PUBLICACAO"),
        .dataVeiculo2 = campo(cds, "DTPUBLICACAOEDITALVEICULO2"),
        .veiculo2 = campo(cds, "VEICULO2PUBLICACAO"),
        .regime = regime,
        .microempresaExclusiva = microempresa == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2"),
        .limiteContratacao = campo(cds, "LIMITECONTRATACAO")};
    dm.Gravar_Linha(Formata_Registro(k10, v), true);
    // Raised once per process: the methods for records 11 to 16 do not touch the counter
    // themselves.
    ++dm.Contador;
}

void Processo::registro11(const TTabela& k11)
{
    TClientDataSet& cds = dm.CdsAux1;
    const QString lote = campo(cds, "NROLOTE");
    const QString descricao = campo(cds, "DESCLOTE");
    // A lot without a name is logged and still written, so records 13 and 14 do not refer to a lot
    // the file lacks.
    if (descricao.trimmed().isEmpty())
        erro(QStringLiteral("(11) DESCRIÇÃO DO LOTE"),
             QStringLiteral("NÃO INFORMADO. Processo: ") + processoKwim + QStringLiteral(". Lote: ") + lote,
             QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÕES >> FASES DA LICITAÇÃO >> LOTES"));
    // The fields that Com_Inicio puts in front of records 11 to 14 have to come from valores();
    // just the lot's own two are added here.
    TValores v = valores("11");
    v.lote = lote;
    v.dscLote = descricao;
    dm.Gravar_Linha(Formata_Registro(k11, v), true);
}

void Processo::registro12(const TTabela& k12)
{
    TClientDataSet& cds = dm.CdsAux2;
    TValores v = valores("12");
    // Records 12, 13 and 14 pass the code through the same function, so an item carries the same
    // code in all three. A change to one of them must be made in the others.
    v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
    v.nroItem = campo(cds, "NROITEM");
    dm.Gravar_Linha(Formata_Registro(k12, v), true);
    // The list takes the product's own CADPRO and not the court code written to the record.
    // Records 13 and 14 add to the same list, so one product can be in it several times.
    itens << campo(cds, "CADPRO");
}

void Processo::registro13(const TTabela& k13)
{
    TClientDataSet& cds = dm.CdsAux3;
    const QString lote = campo(cds, "NROLOTE");
    // The selection drops null lots, but a short LOTELIC still yields an empty number. Such a row
    // gives neither a record nor an entry in itens.
    if (lote.trimmed().isEmpty())
        return;
    TValores v = valores("13");
    v.lote = lote;
    v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
    dm.Gravar_Linha(Formata_Registro(k13, v), true);
    itens << campo(cds, "CADPRO");
}

void Processo::registro14(const TTabela& k14)
{
    TClientDataSet& cds = dm.CdsAux4;
    // Year and month are joined into one number for the test below: a quote of month 1 of 2001 is
    // 200101 and lies after a package of month 12 of 2000, which is 200012. An invalid date skips
    // the test. A quote that lies too late is logged but still written.
    const QDate cotacao = cds.FieldByName(QStringLiteral("DTCOTACAO")).AsDate();
    // A quote of a month after the package's cannot be reported yet.
    if (cotacao.isValid() && cotacao.year() * 100 + cotacao.month() > dm.AnoAtu.toInt() * 100 + dm.mesAtu.toInt())
        erro(QStringLiteral("Período de Cotação"),
             QStringLiteral("O Exercício e Mês informados não podem ser superiores ao Exercício e Mês de referência "
                            "da Remessa Mensal. Verifique a cotação: ")
                 + campo(cds, "NUMORC"),
             QStringLiteral("Informar em: Compras > Cota Preços"));
    // Under adjudication criterion 2 the unit value is sent as zero, whatever the quote says; the
    // quantity is still the real one. The value depends on criterioAdjudicacao, so the member must
    // be final before the quotes are written.
    const QString unitario = criterioAdjudicacao == QLatin1String("2")
                                 ? Formata_Valor(0, 4)
                                 : Formata_Valor(cds.FieldByName(QStringLiteral("VLITEM")).AsFloat(), 4);
    TValores v = valores("14");
    v.lote = campo(cds, "NROLOTE");
    v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
    v.dataCotacao = CamposCds::data(cds, "DTCOTACAO");
    v.valorUnitario = unitario;
    v.quantidade = Formata_Valor(cds.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 4);
    dm.Gravar_Linha(Formata_Registro(k14, v), true);
    itens << campo(cds, "CADPRO");
}

void Processo::registro16(const TTabela16& k16)
{
    TClientDataSet& cds = dm.CdsAux6;
    // registro and elemento are not set here, so they hold whatever default TValores16 gives them.
    // Body and unit of the process and the unit of the budget are separate fields: the first pair
    // comes from the process, the other from the allocation's row.
    const TValores16 v{.orgao = orgao,
                       .unidade = unidade,
                       .exercicio = exercicio,
                       .processo = nroProcesso,
                       .orgaoSicom = dm.CodigoSicom,
                       .unidadeOrcamentaria = campo(cds, "CODUNIDADE"),
                       .funcao = campo(cds, "FUNCAO"),
                       .subfuncao = campo(cds, "SUBFUNCAO"),
                       .programa = campo(cds, "PROGRAMA"),
                       .acao = campo(cds, "PROJATIV"),
                       .natureza = campo(cds, "NATUREZA"),
                       .fonte = campo(cds, "FONTE").trimmed(),
                       .valor = Formata_Valor(cds.FieldByName(QStringLiteral("VALOR")).AsFloat(), 2)};
    dm.Gravar_Linha(Formata_Registro(k16, v), true);
}

// The budget resources of a process that commits the budget, then the
// items it left without allocation.
bool Processo::com16() const
{
    // The codes are trimmed because they come from database columns, where padding would make the
    // comparisons below fail.
    const QString n = natureza.trimmed();
    const QString m = modalidade.trimmed();
    const QString o = naturezaObjeto.trimmed();
    // All three tests must hold. Nature 1 with modality 5 and object 2 commits the budget; nature
    // 2, price registration, does not, nor does a contest of modality 4, nor an object of nature
    // 4, 5 or 6. AberturaComAdesoes asks this just to decide on the message, while registros16
    // also makes the writing depend on it.
    return (n == QLatin1String("1") || n == QLatin1String("3")) && m != QLatin1String("4") && m != QLatin1String("7")
           && o != QLatin1String("4") && o != QLatin1String("5") && o != QLatin1String("6");
}

// Needs CdsAux6 and cdsAux7 opened beforehand. It walks the rows of the process itself and so is
// called once per process, unlike registro11 to registro14, which are called once per row.
void Processo::registros16(const TTabela16& k16)
{
    const QString n = natureza.trimmed();
    if (com16()) {
        TClientDataSet& cds = dm.CdsAux6;
        // Linhas_Processo gives no result, so the flag records whether a row was seen. Without one
        // the process gets a single message and no record 16.
        bool algum = false;
        Linhas_Processo(cds, chave, [&] {
            algum = true;
            registro16(k16);
        });
        if (!algum)
            erro(QStringLiteral("FICHA DA DESPESA"), QStringLiteral("NÃO INFORMADO. Processo: ") + processoKwim,
                 QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÕES >> ADITAMENTOS >> APOSTILAMENTO"));
    }
    // This runs outside the test of com16, so items without an allocation are reported even for a
    // process that writes no record 16. The last argument is true for nature 2 alone, which sets
    // price registration apart in the log.
    Linhas_Processo(dm.cdsAux7, chave, [&] {
        erro(QStringLiteral("FICHA DA DESPESA"),
             QStringLiteral("Não informado para Processo: ") + processoKwim + QStringLiteral(", item: ")
                 + campo(dm.cdsAux7, "NROITEM"),
             QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÕES >> ADITAMENTOS >> APOSTILAMENTO"),
             n == QLatin1String("2"));
    });
}

// Walks the processes of CdsAux, which the caller has opened together with the detail datasets.
// For each one it loads the shared values, runs the year's checks and writes records 10 to 16 in
// that order, so the details follow their own record 10. itens gathers the products on the way. t
// holds pointers to the tables, which must not be null.
void Escrever_Processos(TModuloGerador& dm, QStringList& itens, const TTabelas& t,
                        const std::function<void()>& verificar)
{
    TClientDataSet& CdsAux = dm.CdsAux;
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, CdsAux.RecordCount(), false);
    // A month without processes still produces a file, marked as empty, and the caller's itens is
    // left as it was.
    if (CdsAux.IsEmpty()) {
        dm.Gravar_Arquivo_Vazio();
        return;
    }
    // The index fixes the order of the processes in the file, so it is set before First() picks
    // the starting row.
    CdsAux.setIndexFieldNames(QStringLiteral("NROPROCESSOLICITATORIO"));
    CdsAux.First();
    while (!CdsAux.Eof()) {
        // A new Processo per row keeps the values of one process, such as its regime or unit, from
        // reaching the next.
        Processo p{dm, itens};
        p.inicio10();
        // The year's checks read the current row of CdsAux. They run after inicio10, so its
        // message about the regime comes first, and they must leave the cursor where it is.
        verificar();
        p.registro10(*t.registro10);
        Linhas_Processo(dm.CdsAux1, p.chave, [&] { p.registro11(*t.registro11); });
        Linhas_Processo(dm.CdsAux2, p.chave, [&] { p.registro12(*t.registro12); });
        Linhas_Processo(dm.CdsAux3, p.chave, [&] { p.registro13(*t.registro13); });
        Linhas_Processo(dm.CdsAux4, p.chave, [&] { p.registro14(*t.registro14); });
        p.registros16(*t.registro16);
        // Nothing else in the loop moves CdsAux on, so a path that skipped this call would write
        // the same process for ever.
        dm.Proximo_Registro();
    }
}

// The tables of the layouts whose record 10 has 34 fields and whose process
// number is 12 characters wide.
namespace Processo12_ {

const TTabela& k10()
{
    // The order of the entries is the order of the fields in the record, so an entry added in the
    // middle shifts those after it. clausulaProrrogacao has no source: the null valor keeps its
    // place so that the following fields stay in position.
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoCadastro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::processo>},
        {.nome = "codModalidadeLicitacao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::modalidade>},
        {.nome = "nroEdital", .tipo = u"ST", .tamanho = 10, .valor = Membro<&TValores::nroEdital>},
        {.nome = "exercicioEdital", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicioEdital>},
        {.nome = "naturezaProcedimento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::natureza>},
        {.nome = "dtAbertura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataAbertura>},
        {.nome = "dtEditalConvite", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataEditalConvite>},
        {.nome = "dtPublicacaoEditalDO", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataDiarioOficial>},
        {.nome = "dtPublicacaoEditalVeiculo1", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataVeiculo1>},
        {.nome = "veiculo1Publicacao", .tipo = u"ST", .tamanho = 50, .valor = Membro<&TValores::veiculo1>},
        {.nome = "dtPublicacaoEditalVeiculo2", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataVeiculo2>},
        {.nome = "veiculo2Publicacao", .tipo = u"ST", .tamanho = 50, .valor = Membro<&TValores::veiculo2>},
        {.nome = "dtRecebimentoDoc", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataRecebimento>},
        {.nome = "criterioJulgamento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::criterioJulgamento>},
        {.nome = "naturezaObjeto", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::naturezaObjeto>},
        {.nome = "objeto", .tipo = u"ST", .tamanho = 500, .valor = Membro<&TValores::objeto>},
        {.nome = "regimeExecucaoObras", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::regime>},
        {.nome = "nroConvidado", .tipo = u"ST", .tamanho = 3, .valor = Membro<&TValores::nroConvidado>},
        {.nome = "clausulaProrrogacao", .tipo = u"ST", .tamanho = 250, .valor = nullptr},
        {.nome = "unidadeMedidaPrazoExecucao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::prazoTipo>},
        {.nome = "prazoExecucao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::prazo>},
        {.nome = "formaPagamento", .tipo = u"ST", .tamanho = 80, .valor = Membro<&TValores::formaPagamento>},
        {.nome = "criterioAceitabilidade", .tipo = u"ST", .tamanho = 80, .valor = Membro<&TValores::criterioAceitabilidade>},
        {.nome = "criterioAdjudicacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::criterioAdjudicacao>},
        {.nome = "processoPorLote", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::porLote>},
        {.nome = "beneficioMicroEmpresa", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::microempresa>},
        {.nome = "microEmpresaExclusiva", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::microempresaExclusiva>},
        {.nome = "microEmpresaCota", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::microempresaExclusiva>},
        {.nome = "limiteContratacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::limiteContratacao>},
    };
    return t;
}

// Fields 1 to 5 of records 11 to 14, then `resto`.
TTabela Com_Inicio(std::initializer_list<TTabela::value_type> resto)
{
    // Built afresh on each call and returned by value, so the tables below can append their own
    // fields without changing one another's start.
    TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::processo>},
    };
    t.insert(t.end(), resto);
    return t;
}

const TTabela& k11()
{
    // The static keeps one table for the whole run, built at the first call. That also keeps its
    // address valid for Tabelas_Processo12, which hands out pointers.
    static const TTabela t = Com_Inicio({
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "dscLote", .tipo = u"ST", .tamanho = 250, .valor = Membro<&TValores::dscLote>},
    });
    return t;
}

const TTabela& k12()
{
    static const TTabela t = Com_Inicio({
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "nroItem", .tipo = u"ST", .tamanho = 5, .valor = Membro<&TValores::nroItem>},
    });
    return t;
}

const TTabela& k13()
{
    static const TTabela t = Com_Inicio({
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
    });
    return t;
}

const TTabela& k14()
{
    // The fields of type VL4 match the four decimals registro14 gives its unit value and quantity;
    // a change of decimals has to be made in both places. percentualReferencia has no source and
    // just holds its place.
    static const TTabela t = Com_Inicio({
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "dtCotacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataCotacao>},
        {.nome = "percentualReferencia", .tipo = u"VL", .tamanho = 6, .valor = nullptr},
        {.nome = "vlCotPrecosUnitario", .tipo = u"VL4", .tamanho = 15, .valor = Membro<&TValores::valorUnitario>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::quantidade>},
        {.nome = "vlMinAlienBens", .tipo = u"VL", .tamanho = 14, .valor = Membro<&TValores::valorMinimo>},
    });
    return t;
}

const TTabela16& k16()
{
    // Based on TValores16 and not TValores, so it cannot use Com_Inicio and spells out the same
    // first five fields. If their widths change, both places must follow.
    static const TTabela16 t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores16::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores16::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores16::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores16::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores16::processo>},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores16::orgaoSicom>},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores16::unidadeOrcamentaria>},
        {.nome = "codFuncao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores16::funcao>},
        {.nome = "codSubFuncao", .tipo = u"ST", .tamanho = 3, .valor = Membro<&TValores16::subfuncao>},
        {.nome = "codPrograma", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores16::programa>},
        {.nome = "idAcao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores16::acao>},
        {.nome = "idSubAcao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores16::elemento>},
        {.nome = "naturezaDespesa", .tipo = u"ST", .tamanho = 6, .valor = Membro<&TValores16::natureza>},
        {.nome = "codFontRecursos", .tipo = u"TF", .tamanho = 3, .valor = Membro<&TValores16::fonte>},
        {.nome = "vlRecurso", .tipo = u"VL", .tamanho = 14, .valor = Membro<&TValores16::valor>},
    };
    return t;
}

} // namespace Processo12_

TTabelas Tabelas_Processo12()
{
    using namespace Processo12_;
    // The order is that of the members of TTabelas, from registro10 to registro16 with no 15.
    // Records 10 to 14 share one table type, so two of them exchanged would compile and write the
    // wrong layout.
    return {&k10(), &k11(), &k12(), &k13(), &k14(), &k16()};
}

std::vector<TTabelaRegistro> Descrever_Processo12()
{
    using namespace Processo12_;
    // Records 10 to 14 share TValores and can go through one call; record 16 has its own type of
    // values and is added after it. AberturaComAdesoes takes this list, leaves out record 10 and
    // puts its own in front, so the record numbers given here are also what it filters by.
    std::vector<TTabelaRegistro> r = Descrever<TValores>(
        QStringLiteral("ABERLIC"), {{"10", &k10()}, {"11", &k11()}, {"12", &k12()}, {"13", &k13()}, {"14", &k14()}});
    r.push_back(Descrever(QStringLiteral("ABERLIC"), QStringLiteral("16"), k16()));
    return r;
}

// An empty unit court code reads as none: the court rejects an empty unit,
// and the body and unit name it.
QString Sql_Previstas(TModuloGerador& dm, const QString& periodo)
{
    // An allocation joins once per item of the process that uses it. FICHA, DESDOBRO and VALOR are
    // in the list so that DISTINCT folds these repeats: four items on one allocation foreseen at
    // 1000 give one row of 1000, not 4000. Two different allocations of 1000 with the same
    // classification stay two rows, because their FICHA differs.
    return QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, COALESCE(NULLIF(TRIM(TU.CODTCE), ''), "
                          "DD.ORGAO || '0' || DD.UNIDADE) AS CODUNIDADE, DD.FUNCAO, DD.SUBFUNCAO, DD.PROGRAMA, "
                          "DD.PROJATIV, SUBSTRING(TC.CATEC FROM 1 FOR 1) || SUBSTRING(TC.CATEC FROM 3 FOR 1) || "
                          "SUBSTRING(TC.CATEC FROM 5 FOR 2) || SUBSTRING(TC.CATEC FROM 8 FOR 2) AS NATUREZA, ")
           + dm.SQL_Fonte_Recurso(QStringLiteral("DD"), false)
           + QStringLiteral(" AS FONTE, FP.FICHA, FP.DESDOBRO, FP.VALOR "
                            "FROM CADPROLIC CP JOIN CADLIC CL ON CL.PK_CADLIC = CP.FK_CADLIC "
                            "JOIN DESDIS DD ON DD.FICHA = CP.FICHA AND DD.DB = CP.DB "
                            "JOIN TABCATEC TC ON TC.CATEC = DD.CATEC "
                            "JOIN CADPRO_FICHA_PREVISTA FP ON FP.NUMLIC = CL.NUMLIC AND FP.FICHA = DD.FICHA "
                            "LEFT JOIN TABUNIDADE TU ON TU.CODLO = DD.CODLO AND TU.DB = DD.DB "
                            "WHERE DD.FICHA IS NOT NULL AND")
           + Do_Mes(TModuloEdital::SQL_Modalidades_Por_Texto(), periodo) + TModuloGerador::SQL_Da_Base({"CP"});
}

void Abrir_Previstas(TModuloGerador& dm, const QString& periodo)
{
    // The sum must lie outside the DISTINCT of Sql_Previstas, which first removes the repeats per
    // item. Columns 1 to 8 are the grouping, the same as in Abrir_Alocacoes, but a total of zero
    // is kept here since there is no HAVING.
    dm.Abrir_Consulta(QStringLiteral("SELECT PK_CADLIC, CODUNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, NATUREZA, "
                                     "FONTE, SUM(VALOR) AS VALOR FROM (")
                          + Sql_Previstas(dm, periodo)
                          + QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 ORDER BY 1, 2, 3, 4, 5, 6, 7, 8"),
                      dm.CdsAux6, dm.Valores_Licitacoes_Mes());
}

// The variant for selections limited by month, used by AberturaComAdesoes. It logs and returns
// nothing, and it needs CdsAux on the process. With tipoLicitacao false the test of the judgement
// criterion is left out and the others still run.
void Verificar_Ate_Diario_Oficial_Mes(TModuloGerador& dm, bool tipoLicitacao)
{
    TClientDataSet& cds = dm.CdsAux;
    const QString processo = campo(cds, "NROPROCESSO_KWIM");
    const QString naoInformado = QStringLiteral("NÃO INFORMADO.");
    const QString cadLicitacao = QStringLiteral("Informar em: Compras > Cad.Licitação");
    if (campo(cds, "FORMAPAGAMENTO").isEmpty())
        dm.Gravar_Log({QStringLiteral("A forma de pagamento da Licitação: ") + processo, naoInformado, cadLicitacao});
    if (campo(cds, "PRAZOEXECUCAO").isEmpty())
        dm.Gravar_Log({QStringLiteral("Prazo de Execução da Licitação: ") + processo, naoInformado, cadLicitacao});
    const QString recebimento = QStringLiteral("Data prevista para recebimento da documentação");
    if (campo(cds, "DTRECEBIMENTODOC").isEmpty()) {
        dm.Gravar_Log({recebimento, QStringLiteral("Nao Informado para a licitação: ") + processo, cadLicitacao});
    } else {
        // A month after the package's cannot be reported yet.
        const QDate d = cds.FieldByName(QStringLiteral("DTRECEBIMENTODOC")).AsDate();
        // Year times 100 plus month orders months across years: month 12 of 2000 is 200012 and
        // lies before 200101. The package's own month is equal and passes.
        if (d.year() * 100 + d.month() > dm.AnoAtu.toInt() * 100 + dm.mesAtu.toInt())
            dm.Gravar_Log({recebimento,
                           QStringLiteral("O Exercício e Mês informados não podem ser superiores ao Exercício e Mês "
                                          "de referência da Remessa Mensal."),
                           QStringLiteral("Corrigir em: Compras > Cad.Licitação")});
    }
    // A contest is let through because its criterion is a blank, which the list does not contain.
    // For the other modalities anything but 1 to 4 is logged.
    if (tipoLicitacao && campo(cds, "CODMODALIDADELICITACAO") != QLatin1String("4")
        && !QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}.contains(
            Criterio_Julgamento(cds).trimmed()))
        dm.Gravar_Log({QStringLiteral("Tipo de Licitação"), QStringLiteral("Nao Informado para a licitação: ") + processo,
                       cadLicitacao});
    if (campo(cds, "DTABERTURA").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("DATA DE ABERTURA DO PROC. ADMINISTRATIVO"),
                       QStringLiteral("NÃO INFORMADO. Processo: ") + processo,
                       QStringLiteral("MÓDULO COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > CADASTRO DE LICITAÇÃO")});
    if (campo(cds, "DTPUBLICACAOEDITALDO").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("DATA DE PUBLICAÇÃO DO EDITAL NO DIÁRIO OFICIAL"),
                       QStringLiteral("NÃO INFORMADO. Processo: ") + processo,
                       QStringLiteral("MÓDULO COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > PUBLICAÇÕES"), true});
}

} // namespace AberturaLicitacao
