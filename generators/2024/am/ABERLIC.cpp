// 5.12 ABERLIC: the opening of each process the month brings (10), its
// batches (11), items (12), items per batch (13), quotes (14) and budget
// resources (16), then the items left without allocation.
// Unlike 2025: the processes of the month, no submission control and no
// documents, body TF 2 from the year of ratification, 42 fields, the bid
// rows behind the details, no auction rule, record 16 instead of 20, a
// document-receipt date after the month logged. 2024 walks its own, over
// values and checks of its own.
#include "generators/2024/TdmGERA2024.h"
#include "generators/2024/Registros2024.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <functional>
#include <limits>

namespace ABERLIC_2024_ {

using CamposCds::campo;

// The values of a record 10 to 14 of the file, each record filling its own.
struct TValores {
    // The fields are text as read from the row; the record tables k10() to k14() give each one its
    // type and width when the line is formatted. The empty braces let a record set just its own
    // fields and leave the others as empty strings. The order of declaration matters: registro10()
    // uses designated initialisers, which must follow it.
    QString registro{}, tipoCadastro{}, lei{}, orgao{}, unidade{}, exercicio{}, processo{};
    // Record 10.
    QString modalidade{}, natureza{}, dataAbertura{}, nroEdital{}, exercicioEdital{}, dataRecebimento{},
        criterioJulgamento{}, disputa{}, naturezaObjeto{}, objeto{}, nroConvidado{}, prazoTipo{}, prazo{},
        formaPagamento{}, criterioAceitabilidade{}, criterioAdjudicacao{}, porLote{}, microempresa{};
    // The notice's and the publications' dates, the works regime, the small
    // business's exclusive share and the hiring limit.
    QString dataEditalConvite{}, dataDiarioOficial{}, dataVeiculo1{}, veiculo1{}, dataVeiculo2{}, veiculo2{},
        regime{}, microempresaExclusiva{}, limiteContratacao{};
    // Records 11 to 14.
    QString lote{}, dscLote{}, codItem{}, nroItem{}, dataCotacao{}, valorUnitario{}, quantidade{}, valorMinimo{};
};
using TTabela = TTabelaCampos<TValores>;

// SQL over CADLIC CL: the judgement criterion, dispute mode, object nature
// and object of record 10, each followed by ", ".
const char* const kCriterioJulgamento =
    "CASE WHEN CL.DISCR7 LIKE '%MAIOR PRECO%' THEN '4' "
    "WHEN CL.DISCR7 LIKE '%TECNICA E PRECO%' THEN '3' "
    "WHEN CL.DISCR7 LIKE '%MELHOR TECNICA%' THEN '2' "
    "ELSE '1' END AS CRITERIOJULGAMENTO, "
    "CL.MODO_DISPUTA_PE, COALESCE(CL.ESPECIETCE, '2') AS NATUREZAOBJETO, CL.DISCR AS OBJETO, ";

// SQL over CADLIC CL: the execution term, payment, acceptance and
// adjudication columns of record 10, each followed by ", ".
const char* const kPrazoCriterios =
    "CL.PRAZOEXTP, CL.PRAZOEX AS PRAZOEXECUCAO, CL.DISCR9 AS FORMAPAGAMENTO, "
    "CL.DISCR7 AS CRITERIOACEITABILIDADE, "
    "CASE WHEN CL.DISCR7 LIKE '%MAIOR DESCONTO%' THEN '1' "
    "WHEN CL.DISCR7 LIKE '%MENOR ACRESCIMO%' THEN '2' "
    "WHEN CL.DISCR7 LIKE '%MENOR PRECO GLOBAL%' AND COALESCE(CL.ESPECIETCE, '2') = '1' THEN '4' "
    "ELSE '3' END AS CRITERIOADJUDICACAO, ";

// The paths shown in the log hold accented letters, so their users decode them with
// QString::fromUtf8; reading them as Latin-1 would garble them.
const char* const kCadLicitacao = "Informar em: Compras > Cad.Licitação";
// Where the administrative opening and notice dates are corrected; Verificar_Registro_10 passes it
// as the third text of the log entry.
const char* const kCadastro = "MÓDULO COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > CADASTRO DE LICITAÇÃO";
// Where the publication dates are corrected, used for the entries about the official gazette and
// the two other vehicles.
const char* const kPublicacoes = "MÓDULO COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > PUBLICAÇÕES";
const char* const kOndeCriterio =
    "OS TIPOS DE CRITERIO DE JULGAMENTO \"6 - Maior retorno econômico\", \"7 - Maior desconto\" E "
    "\"8 - Melhor técnica ou conteúdo artístico\" SÓ PODEM SER INFORMADOS CASO A LEI DA LICITAÇÃO "
    "FOR \"1 - Lei 14.133/2021\"";

// A date of the row as a moment; an empty one comes before every date.
qint64 Momento(TClientDataSet& cds, const char* nome)
{
    // An empty date becomes the smallest qint64, so in a comparison it is earlier than any real
    // date. Two empty dates are equal, and neither is later than the other. Callers that must not
    // compare an empty date test IsNull themselves.
    const TField& f = cds.FieldByName(QString::fromLatin1(nome));
    return f.IsNull() ? std::numeric_limits<qint64>::min() : f.AsDateTime().toMSecsSinceEpoch();
}

// A value made of blanks alone counts as empty too.
bool Vazio(TClientDataSet& cds, const char* nome)
{
    return campo(cds, nome).trimmed().isEmpty();
}

// The judgement criterion of record 10: one blank for a contest.
QString Criterio_Julgamento(TClientDataSet& cds)
{
    // The modality code is compared without trimming, so it must arrive as exactly "4" to take the
    // blank. Callers that test the result trim it first, which turns that blank into an empty
    // string.
    return campo(cds, "CODMODALIDADELICITACAO") == QLatin1String("4") ? QStringLiteral(" ")
                                                                        : campo(cds, "CRITERIOJULGAMENTO");
}

// The checks of CdsAux's record 10, logged before it is written: a
// document-receipt date after the package's month among them.
void Verificar_Registro_10(TModuloGerador& dm)
{
    // The checks read the current row of CdsAux, so registro10() calls them while the cursor is
    // still on the process. They log and return nothing: the record is written whatever they find.
    TClientDataSet& cds = dm.CdsAux;
    const QString processo = campo(cds, "NROPROCESSO_KWIM");
    const QString naoInformado = QStringLiteral("NÃO INFORMADO.");
    const QString cadastro = QString::fromUtf8(kCadastro);
    const QString publicacoes = QString::fromUtf8(kPublicacoes);
    // Trimmed so that the single blank given for a contest compares as empty.
    const QString criterio = Criterio_Julgamento(cds).trimmed();
    // The criteria of the newer law only under it.
    if (campo(cds, "LEI_LICITACAO").trimmed() == QLatin1String("2")
        && (criterio == QLatin1String("6") || criterio == QLatin1String("7") || criterio == QLatin1String("8")))
        dm.Gravar_Log({QStringLiteral("(10) CRITERIO DE JULGAMENTO"), QStringLiteral("PROCESSO NRO: ") + processo,
                       QString::fromUtf8(kOndeCriterio), false});
    if (campo(cds, "FORMAPAGAMENTO").isEmpty())
        dm.Gravar_Log({QStringLiteral("A forma de pagamento da Licitação: ") + processo, naoInformado,
                       QString::fromUtf8(kCadLicitacao), false});
    if (campo(cds, "PRAZOEXECUCAO").isEmpty())
        dm.Gravar_Log({QStringLiteral("Prazo de Execução da Licitação: ") + processo, naoInformado,
                       QString::fromUtf8(kCadLicitacao), false});
    // One title serves the missing date and the date beyond the package's month.
    const QString recebimento = QStringLiteral("Data prevista para recebimento da documentação");
    // An empty date is logged as missing and takes no part in the month comparison below.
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
        // The year is compared first, and the month only within the same year. For the package of
        // February 2024, a date in January 2025 takes the first branch, one in March 2024 the
        // second, and one in December 2023 neither. Comparing months alone would wrongly log that
        // December date.
        if (d.year() > dm.AnoAtu.toInt())
            dm.Gravar_Log({recebimento, QStringLiteral("Processo Nro: ") + processo + QStringLiteral(". ") + referencia,
                           corrigir, false});
        else if (d.year() == dm.AnoAtu.toInt() && d.month() > dm.mesAtu.toInt())
            dm.Gravar_Log({recebimento, QStringLiteral("Processo Nro: ") + processo + QStringLiteral(" .") + referencia,
                           corrigir, false});
    }
    if (campo(cds, "CODMODALIDADELICITACAO") != QLatin1String("4")
        && !QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}.contains(
            criterio))
        dm.Gravar_Log({QStringLiteral("Tipo de Licitação"), QStringLiteral("Nao Informado para a licitação: ") + processo,
                       QString::fromUtf8(kCadLicitacao), false});
    // Shared title of the entries about the opening date: missing, later than the notice, or later
    // than a publication.
    const QString abertura = QStringLiteral("DATA DE ABERTURA DO PROC. ADMINISTRATIVO");
    if (Vazio(cds, "DTABERTURA"))
        dm.Gravar_Log({abertura, QStringLiteral("NÃO INFORMADO. Processo: ") + processo, cadastro, false});
    // The one entry of these checks with the last value true, the one that Processo::erro calls
    // `aviso`.
    if (Vazio(cds, "DTPUBLICACAOEDITALDO"))
        dm.Gravar_Log({QStringLiteral("DATA DE PUBLICAÇÃO DO EDITAL NO DIÁRIO OFICIAL"),
                       QStringLiteral("NÃO INFORMADO. Processo: ") + processo, publicacoes, true});

    // Both moments are taken once, with empty dates as the smallest value, for the comparisons
    // that follow.
    const qint64 dtAbertura = Momento(cds, "DTABERTURA");
    const qint64 dtEdital = Momento(cds, "DTEDITALCONVITE");
    // Kept as a separate flag because the smallest value in dtAbertura stands for "no date" and is
    // not a date to report.
    const bool comAbertura = !cds.FieldByName(QStringLiteral("DTABERTURA")).IsNull();
    const QString textoAbertura = campo(cds, "DTABERTURA");
    // Equal dates pass. An empty opening date can't be later than anything, so it isn't logged a
    // second time here. An empty notice date compares as earlier than any opening, so a filled
    // opening is logged with nothing after "DATA DO EDITAL".
    if (dtAbertura > dtEdital)
        dm.Gravar_Log({abertura,
                       QStringLiteral("A DATA DO PROC. ADMINISTRATIVO NÃO PODE SER POSTERIOR A DATA DO EDITAL.  "
                                      "Processo: ")
                           + processo + QStringLiteral(" DATA DE ABERTURA DO PROC. ADM.: ") + textoAbertura
                           + QStringLiteral(", DATA DO EDITAL: ") + campo(cds, "DTEDITALCONVITE"),
                       cadastro, false});
    // Compares the opening with one publication column and logs only when both dates are filled
    // and the opening is strictly later. An opening on 10/03 passes against a publication on 10/03
    // and is logged against one on 09/03. It captures by reference and is called only within this
    // method.
    const auto posteriorA = [&](const char* publicacao, const QString& texto) {
        if (!comAbertura || cds.FieldByName(QString::fromLatin1(publicacao)).IsNull()
            || dtAbertura <= Momento(cds, publicacao))
            return;
        // The text names the kind of publication; process, opening and publication date are added
        // here so that the entries keep one form.
        dm.Gravar_Log({abertura,
                       texto + QStringLiteral("  Processo: ") + processo
                           + QStringLiteral(", DATA DE ABERTURA DO PROC. ADM.: ") + textoAbertura
                           + QStringLiteral(", DATA DA PUBLICAÇÃO: ") + campo(cds, publicacao),
                       publicacoes, false});
    };
    // The gazette has a text of its own; the two other vehicles share the one below.
    posteriorA("DTPUBLICACAOEDITALDO",
               QStringLiteral("A DATA DO PROC. ADMINISTRATIVO NÃO PODE SER POSTERIOR A DATA DE PUBLICAÇÃO DO EDITAL EM "
                              "DIÁRIO OFICIAL."));
    // Both vehicles are tested separately, so one process can log the same message twice with
    // different publication dates.
    for (const char* veiculo : {"DTPUBLICACAOEDITALVEICULO1", "DTPUBLICACAOEDITALVEICULO2"})
        posteriorA(veiculo, QStringLiteral("A DATA DO PROC. ADMINISTRATIVO NÃO PODE SER POSTERIOR A DATA DE "
                                           "PUBLICAÇÃO DO EDITAL."));
    // Both dates must be filled, otherwise an empty receipt date, being the smallest value, would
    // make any notice look late. A notice on the day of receipt passes.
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


// Formats one field outside a table. Record 16 is the user: it is put together by hand, while
// records 10 to 14 go through Formata_Registro.
QString f(const char* codigo, int largura, const QString& valor)
{
    return Formata_Campo(QLatin1String(codigo), largura, valor);
}

// The processes of the month over CADLIC CL joined to MODLICANO MA and
// MODLIC ML; `modalidades` the tendering ones the caller takes.
QString Do_Mes(const QString& modalidades)
{
    // Gives the conditions without the WHERE, opening with a blank, so the caller puts WHERE or
    // AND before it and may append more. `modalidades` needs its own parentheses around its ORs:
    // it is joined by AND, and a bare OR would let in processes of other months and entities. The
    // :EMPRESA parameter and the month's values come from Valores_Licitacoes_Mes.
    return QStringLiteral(" CL.EMPRESA = :EMPRESA AND") + TdmGERA2024::SQL_Licitacoes_Mes(QStringLiteral("CL"), true)
           + QStringLiteral("AND") + modalidades + TModuloGerador::SQL_Da_Base({"CL", "MA", "ML"});
}

// Reaches the modality's description, which SQL_Modalidades_Licitacao tests under the alias ML.
// The text ends in a blank because the next clause is appended straight to it.
const char* const kModalidade = "JOIN MODLICANO MA ON MA.PK_MODLICANO = CL.FK_MODLICANO "
                                "JOIN MODLIC ML ON ML.PK_MODLIC = MA.FK_MODLIC ";

// The `pular`-th notice publication in the order of their numbers, of the
// kinds `tipo`: its `coluna`.
QString Publicacao(const char* coluna, const char* tipo, const char* pular)
{
    // A correlated subselect, so it works only inside a query whose CADLIC is CL. `pular` goes
    // right after FIRST 1: empty takes the first publication, "SKIP 1" the second, and a process
    // with one publication then gets null. The three values are passed in a single arg() call,
    // which replaces the markers in one pass, so the percent signs of the LIKE patterns aren't
    // scanned for markers.
    return QStringLiteral("(SELECT FIRST 1 %1 P.%2 FROM PUBLICLIC P WHERE P.FK_CADLIC = CL.PK_CADLIC "
                          "AND P.EDITAL = 'S' AND %3 ")
               .arg(QLatin1String(pular), QLatin1String(coluna), QLatin1String(tipo))
           + TModuloGerador::SQL_Da_Base(QStringLiteral("P")) + QStringLiteral(" ORDER BY P.NROPUBL)");
}

// One row per process: the registration type from its latest notice, the
// regime from its first contract that has one.
QString Sql_Processos()
{
    // The publication columns are subselects, and the joined notice PL is pinned to the highest
    // CODPUBL, so a process with several notices still gives one row. A plain join to PUBLICLIC
    // would repeat record 10 once per notice.
    const char* const oficial = "P.TIPOPUBL LIKE '%DIARIO OFICIAL%'";
    // The null test is needed: NOT LIKE over a null gives unknown, and a publication without a
    // kind would drop out of both groups. With it, that publication counts as a vehicle other than
    // the gazette.
    const char* const outro = "(P.TIPOPUBL IS NULL OR P.TIPOPUBL NOT LIKE '%DIARIO OFICIAL%')";
    // The registration type is '1' unless the process was rectified, on or after its latest
    // notice, in a higher-numbered month than its ratification. Then it is the first character of
    // TIPOCADASTRO_TCE, so a ratification in March and a rectification in May with a value
    // starting with 2 give '2'. A blank value gives 'X', which registro10() logs. Without a notice
    // the date comparison is unknown and the result is '1'. The regime is looked up only for
    // object natures 1 and 7, the same pair registro10() treats as works.
    return QStringLiteral(
               "SELECT DISTINCT CL.PK_CADLIC, CL.NUMLIC, CL.PROCLIC AS NROPROCESSO_KWIM, "
               "CASE WHEN CL.HOUVE_RETIF = 'S' AND CL.DTRETIF >= PL.DTPUB "
               // Months without their years, as the adhesion and exemption
               // files: a January rectification of a December ratification is
               // a first registration.
               "AND EXTRACT(MONTH FROM CL.DTRETIF) > EXTRACT(MONTH FROM CL.DTHOM) "
               "THEN COALESCE(NULLIF(SUBSTRING(TRIM(CL.TIPOCADASTRO_TCE) FROM 1 FOR 1), ''), 'X') ELSE '1' END "
               "AS TIPOCADASTRO, EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, "
               "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, CL.ANO AS EXERCICIOLICITACAO, "
               "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
               "CASE WHEN CL.ARTIGO_INCISO LIKE '%14133%' OR CL.ARTIGO_INCISO LIKE '%14.133%' THEN '1' ELSE '2' END "
               "AS LEI_LICITACAO, ")
           + TModuloGerador::SQL_Codigo_Modalidade()
           + QStringLiteral(
               " AS CODMODALIDADELICITACAO, "
               "CASE WHEN CL.REGISTROPRECO = 'S' THEN '2' ELSE '1' END AS NATUREZAPROCEDIMENTO, CL.CHAMADAPUB, "
               "CL.PROCESSO_DATA AS DTABERTURA, CL.NUMPRO AS NROEDITAL, CL.ANOMOD AS EXERCICIOEDITAL, "
               "CL.DATAE AS DTEDITALCONVITE, CL.DTREAL AS DTRECEBIMENTODOC, ")
           + QLatin1String(kCriterioJulgamento)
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
           + QStringLiteral(") THEN 'LOTE' ELSE 'ITEM' END AS PROCESSOPORLOTE, "
                            "CASE WHEN EXISTS (SELECT 1 FROM CADPROLIC PR WHERE PR.FK_CADLIC = CL.PK_CADLIC "
                            "AND PR.ITEM_LC147 IS NOT NULL ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("PR"))
           + QStringLiteral(") THEN '1' ELSE '2' END AS LIMITECONTRATACAO, ")
           + Publicacao("DTPUB", oficial, "") + QStringLiteral(" AS DTPUBLICACAOEDITALDO, ")
           + Publicacao("DTPUB", outro, "") + QStringLiteral(" AS DTPUBLICACAOEDITALVEICULO1, ")
           + Publicacao("TIPOPUBL", outro, "") + QStringLiteral(" AS VEICULO1PUBLICACAO, ")
           + Publicacao("DTPUB", outro, "SKIP 1") + QStringLiteral(" AS DTPUBLICACAOEDITALVEICULO2, ")
           + Publicacao("TIPOPUBL", outro, "SKIP 1")
           + QStringLiteral(" AS VEICULO2PUBLICACAO FROM CADLIC CL "
                            "JOIN CADLICITACAO C ON C.FK_CADLIC = CL.PK_CADLIC ")
           + QLatin1String(kModalidade)
           // The latest notice alone: one opening per process.
           + QStringLiteral("LEFT JOIN PUBLICLIC PL ON PL.FK_CADLIC = CL.PK_CADLIC AND PL.EDITAL = 'S' "
                            "AND PL.CODPUBL = (SELECT MAX(P.CODPUBL) FROM PUBLICLIC P "
                            "WHERE P.FK_CADLIC = CL.PK_CADLIC AND P.EDITAL = 'S' ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("P")) + QStringLiteral(") ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("PL")) + QStringLiteral("WHERE")
           + Do_Mes(TdmGERA2024::SQL_Modalidades_Licitacao()) + TModuloGerador::SQL_Da_Base(QStringLiteral("C"))
           + QStringLiteral(" ORDER BY NROPROCESSOLICITATORIO, PK_CADLIC");
}

// The bid rows of the month's processes with their item and product.
QString Lances()
{
    // The joins run from the bid to its item and process and are inner ones, so an item without a
    // bid gives no row in records 11 to 14. An item with several bids comes back once per bid,
    // which is why each selection built on this uses DISTINCT or GROUP BY. The text starts and
    // ends with a blank so that columns and clauses can be attached directly.
    return QStringLiteral(" FROM CADPRO B "
                          "JOIN CADPROLIC_DETALHE CD ON CD.PK_CADPROLIC_DETALHE = B.FK_CADPROLIC_DETALHE "
                          "JOIN CADPROLIC CP ON CP.PK_CADPROLIC = CD.FK_CADPROLIC "
                          "JOIN CADLIC CL ON CL.PK_CADLIC = CP.FK_CADLIC ")
           + QLatin1String(kModalidade) + QStringLiteral("JOIN CADEST CE ON CE.PK_CADEST = B.FK_CADEST ");
}

// The conditions that go with Lances(): the month's processes, with the base filter extended to
// the four further tables it joins. A table the caller joins itself, such as LT, IC or CO, needs
// its own filter.
QString Dos_Lances()
{
    return Do_Mes(TdmGERA2024::SQL_Modalidades_Licitacao()) + TModuloGerador::SQL_Da_Base({"B", "CD", "CP", "CE"});
}

// The product's CADPROTCE code, or its CADPRO when that is empty or blank. It relies on the alias
// CE of Lances(), and so do the grouping and the ordering that repeat it.
const char* const kCodItem = "COALESCE(NULLIF(TRIM(CE.CADPROTCE), ''), CE.CADPRO)";
// Characters 5 to 8 of LOTELIC: '00010023' gives '0023'. A value shorter than five characters
// gives an empty text, which registro13() skips.
const char* const kLote = "SUBSTRING(CP.LOTELIC FROM 5 FOR 4)";
// The process counts as judged by batch when its criterion text holds GLOBAL. Records 11 and 13
// are selected by this test, and record 14 carries a batch number only when it holds.
const char* const kPorLote = "CL.DISCR7 LIKE '%GLOBAL%'";

// The items' allocation balances of the month's processes, without the
// auction: it commits no budget.
QString Saldos()
{
    // The balances are matched to their item by process, item number and base together, since the
    // first two alone could meet the same numbers in another base. Each row of S then reaches the
    // process CL through the item, as in Lances(), but without passing through the bids.
    return QStringLiteral(" FROM CADPROLIC_DETALHE_FIC_SALDO(-1, -1, '', '', '') S "
                          "JOIN CADPROLIC_DETALHE CD ON CD.NUMLIC = S.NUMLIC AND CD.ITEM = S.ITEM AND CD.DB = S.DB "
                          "JOIN CADPROLIC CP ON CP.PK_CADPROLIC = CD.FK_CADPROLIC "
                          "JOIN CADLIC CL ON CL.PK_CADLIC = CP.FK_CADLIC ")
           + QLatin1String(kModalidade);
}

// The modalities are written out here instead of taken from SQL_Modalidades_Licitacao, whose list
// also has the auction. A modality added there doesn't reach this list by itself.
QString Dos_Saldos()
{
    return Do_Mes(QStringLiteral(" (ML.DESCMODLEI LIKE '%TOMADA%' OR ML.DESCMODLEI LIKE '%CONVITE%' "
                                 "OR ML.DESCMODLEI LIKE '%CONCORRÊNCIA%' OR ML.DESCMODLEI LIKE '%PREGÃO%') "
                                 "AND ML.DESCMODLEI NOT LIKE '%DISPENSA%' "))
           + TModuloGerador::SQL_Da_Base({"CP"});
}

// Opens the detail rows of all the month's processes at once: CdsAux1 to CdsAux4 for records 11 to
// 14, CdsAux6 for record 16 and cdsAux7 for the items without allocation. Each selection carries
// PK_CADLIC, by which Linhas_Processo later picks one process's rows, so a new selection must
// carry it too. CdsAux is left alone because it holds the processes.
void Abrir_Detalhes(TdmGERA2024& dm)
{
    const QString codItem = QLatin1String(kCodItem);
    const QString lote = QLatin1String(kLote);
    // The same values are bound to the six selections, so that details and processes cover the
    // same month and entity.
    const TModuloGerador::TValores v = dm.Valores_Licitacoes_Mes();
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, ") + lote
                          + QStringLiteral(" AS NROLOTE, LT.DESCR AS DESCLOTE") + Lances()
                          + QStringLiteral("LEFT JOIN CADLOTELIC LT ON LT.FK_CADLIC = CL.PK_CADLIC "
                                           "AND LT.PK_CADLOTELIC = CP.FK_CADLOTELIC ")
                          + TModuloGerador::SQL_Da_Base(QStringLiteral("LT"))
                          + QStringLiteral("WHERE CP.LOTELIC IS NOT NULL AND ") + QLatin1String(kPorLote)
                          + QStringLiteral(" AND") + Dos_Lances() + QStringLiteral(" ORDER BY 1, 2"),
                      dm.CdsAux1, v);
    // The item number is that of the product's first row.
    dm.Abrir_Consulta(QStringLiteral("SELECT CL.PK_CADLIC, ") + codItem
                          + QStringLiteral(" AS CODITEM, CP.CADPRO, (SELECT FIRST 1 X.ITEM_AG FROM CADPROLIC X "
                                           "WHERE X.NUMLIC = CL.NUMLIC AND X.CADPRO = CP.CADPRO AND X.DB = CL.DB "
                                           "ORDER BY X.ITEM, X.PK_CADPROLIC) AS NROITEM")
                          + Lances() + QStringLiteral("WHERE") + Dos_Lances()
                          + QStringLiteral(" GROUP BY CL.PK_CADLIC, CL.NUMLIC, CL.DB, ") + codItem
                          + QStringLiteral(", CP.CADPRO ORDER BY 1, 4, 2"),
                      dm.CdsAux2, v);
    // The batch and item pairs of record 13. CADPRO isn't a field of the record; it is selected
    // because registro13() adds it to the list of products the package cites.
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, ") + lote + QStringLiteral(" AS NROLOTE, ")
                          + codItem + QStringLiteral(" AS CODITEM, CP.CADPRO") + Lances()
                          + QStringLiteral("WHERE CP.LOTELIC IS NOT NULL AND ") + QLatin1String(kPorLote)
                          + QStringLiteral(" AND") + Dos_Lances() + QStringLiteral(" ORDER BY 1, 2, 3, 4"),
                      dm.CdsAux3, v);
    // Each item row once, however many bids it has; then its quantities
    // summed per quote and unit value.
    dm.Abrir_Consulta(QStringLiteral("SELECT PK_CADLIC, NROLOTE, CODITEM, CADPRO, PK_CADORC, NUMORC, DTCOTACAO, "
                                     "VLITEM, SUM(QUAN1) AS QUANTIDADE FROM (SELECT DISTINCT CL.PK_CADLIC, CASE WHEN ")
                          + QLatin1String(kPorLote) + QStringLiteral(" THEN ") + lote + QStringLiteral(" END AS NROLOTE, ")
                          + codItem
                          + QStringLiteral(" AS CODITEM, CP.CADPRO, CO.PK_CADORC, CO.NUMORC, CO.DTORC AS DTCOTACAO, "
                                           "CP.VAMED1 AS VLITEM, CP.PK_CADPROLIC, CP.QUAN1")
                          + Lances()
                          + QStringLiteral("JOIN ICADORC IC ON IC.PK_ICADORC = CP.FK_ICADORC "
                                           "JOIN CADORC CO ON CO.PK_CADORC = IC.FK_CADORC WHERE")
                          + Dos_Lances() + TModuloGerador::SQL_Da_Base({"IC", "CO"})
                          + QStringLiteral(") GROUP BY PK_CADLIC, NROLOTE, CODITEM, CADPRO, PK_CADORC, NUMORC, "
                                           "DTCOTACAO, VLITEM ORDER BY 1, 2, 3, 7, 5, 8"),
                      dm.CdsAux4, v);
    dm.Abrir_Consulta(QStringLiteral("SELECT CL.PK_CADLIC, COALESCE(NULLIF(TRIM(TU.CODTCE), ''), "
                                     "DD.ORGAO || '0' || DD.UNIDADE) AS CODUNIDADE, DD.FUNCAO, DD.SUBFUNCAO, "
                                     "DD.PROGRAMA, DD.PROJATIV, SUBSTRING(TC.CATEC FROM 1 FOR 1) || "
                                     "SUBSTRING(TC.CATEC FROM 3 FOR 1) || SUBSTRING(TC.CATEC FROM 5 FOR 2) || "
                                     "SUBSTRING(TC.CATEC FROM 8 FOR 2) AS NATUREZA, ")
                          + dm.SQL_Fonte_Recurso(QStringLiteral("DD"), false)
                          + QStringLiteral(" AS FONTE") + Saldos()
                          + QStringLiteral("JOIN DESDIS DD ON DD.FICHA = S.FICHA AND DD.DB = S.DB "
                                           "JOIN TABCATEC TC ON TC.CATEC = DD.CATEC "
                                           "LEFT JOIN TABUNIDADE TU ON TU.CODLO = DD.CODLO AND TU.DB = DD.DB WHERE")
                          + Dos_Saldos()
                          + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 HAVING SUM(S.VALORADT) > 0 "
                                           "ORDER BY 1, 2, 3, 4, 5, 6, 7, 8"),
                      dm.CdsAux6, v);
    // Items whose balance row has no FICHA, in processes that aren't price registrations. An item
    // counts if at least one of its status rows is accepted or has no answer yet; an item with
    // refusals alone, or without a status row, isn't reported.
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, S.ITEM AS NROITEM") + Saldos()
                          + QStringLiteral("WHERE S.FICHA IS NULL AND (CL.REGISTROPRECO IS NULL OR CL.REGISTROPRECO = 'N') "
                                           "AND EXISTS (SELECT 1 FROM CADPRO_STATUS ST "
                                           "WHERE ST.FK_CADPROLIC = CP.PK_CADPROLIC "
                                           "AND (ST.ACEITO IS NULL OR ST.ACEITO = 'S') ")
                          + TModuloGerador::SQL_Da_Base(QStringLiteral("ST")) + QStringLiteral(") AND") + Dos_Saldos()
                          + QStringLiteral(" ORDER BY 1, 2"),
                      dm.cdsAux7, v);
}

// The rows of one process in the selection's order.
void Linhas_Processo(TClientDataSet& cds, qint64 chave, const std::function<void()>& porLinha)
{
    // The index is set on the first call for each dataset and left as it is for the following
    // processes, so the rows aren't sorted again each time.
    if (cds.IndexFieldNames() != QLatin1String("PK_CADLIC"))
        cds.setIndexFieldNames(QStringLiteral("PK_CADLIC"));
    // A process without rows in this dataset calls nothing, which is normal: a process not judged
    // by batch has none for records 11 and 13.
    if (!cds.FindKey({Variant(chave)}))
        return;
    // The index keeps a process's rows together, so the walk can stop at the first other key.
    // Without the Eof test the last process would have no end. `porLinha` reads the current row
    // and must not move this dataset's cursor.
    for (; !cds.Eof() && cds.FieldByName(QStringLiteral("PK_CADLIC")).AsLargeInt() == chave; cds.Next())
        porLinha();
}

// The order of the rows is the order of the 42 fields in the line, so a field can't be moved
// without changing the layout. A row whose .valor is nullptr holds its place but takes no value
// from TValores, as the three empty fields 15 to 17 do; removing it would shift the fields after
// it.
const TTabela& k10()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // It holds no data of a process, just the places to read it from.
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoCadastro>},
        {.nome = "leiLicitacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::lei>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "codUnidadeSubRespRepetida", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::processo>},
        {.nome = "codModalidadeLicitacao", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TValores::modalidade>},
        {.nome = "nroEdital", .tipo = u"ST", .tamanho = 10, .valor = Membro<&TValores::nroEdital>},
        {.nome = "exercicioEdital", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicioEdital>},
        {.nome = "naturezaProcedimento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::natureza>},
        {.nome = "dtAbertura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataAbertura>},
        {.nome = "dtEditalConvite", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataEditalConvite>},
        {.nome = "campoVazio15", .tipo = u"DS", .tamanho = 8, .valor = nullptr},
        {.nome = "campoVazio16", .tipo = u"ST", .tamanho = 200, .valor = nullptr},
        {.nome = "campoVazio17", .tipo = u"ST", .tamanho = 1, .valor = nullptr},
        {.nome = "dtPublicacaoEditalDO", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataDiarioOficial>},
        {.nome = "campoVazio19", .tipo = u"DS", .tamanho = 8, .valor = nullptr},
        {.nome = "campoVazio20", .tipo = u"ST", .tamanho = 200, .valor = nullptr},
        {.nome = "dtPublicacaoEditalVeiculo1", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataVeiculo1>},
        {.nome = "veiculo1Publicacao", .tipo = u"ST", .tamanho = 50, .valor = Membro<&TValores::veiculo1>},
        {.nome = "dtPublicacaoEditalVeiculo2", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataVeiculo2>},
        {.nome = "veiculo2Publicacao", .tipo = u"ST", .tamanho = 50, .valor = Membro<&TValores::veiculo2>},
        {.nome = "dtRecebimentoDoc", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataRecebimento>},
        {.nome = "criterioJulgamento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::criterioJulgamento>},
        {.nome = "modoDisputa", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::disputa>},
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

// A batch and its description. Fields 1 to 5 are the process key that Processo::valores fills, the
// same in records 11 to 14.
const TTabela& k11()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::processo>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "dscLote", .tipo = u"ST", .tamanho = 250, .valor = Membro<&TValores::dscLote>},
    };
    return t;
}

// One product of the process with its item number.
const TTabela& k12()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::processo>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "nroItem", .tipo = u"ST", .tamanho = 5, .valor = Membro<&TValores::nroItem>},
    };
    return t;
}

// Ties a product to its batch. It has the key, batch and item fields of record 14 but none of the
// quote's.
const TTabela& k13()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::processo>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
    };
    return t;
}

// The quoted price and quantity of a product. Its valorUnitario and quantidade arrive already
// formatted with four decimals. percentualReferencia has no source in TValores, and registro14()
// sets no valorMinimo, so that field goes in with an empty value.
const TTabela& k14()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::processo>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "dtCotacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataCotacao>},
        {.nome = "percentualReferencia", .tipo = u"VL", .tamanho = 6, .valor = nullptr},
        {.nome = "vlCotPrecosUnitario", .tipo = u"VL4", .tamanho = 15, .valor = Membro<&TValores::valorUnitario>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::quantidade>},
        {.nome = "vlMinAlienBens", .tipo = u"VL", .tamanho = 14, .valor = Membro<&TValores::valorMinimo>},
    };
    return t;
}

// Gives the year's list of layouts the same tables that the writer formats with, so the two can't
// drift apart. Record 16 is written by hand and has no table, so it isn't part of this list.
std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<TValores>(QStringLiteral("ABERLIC"), {{"10", &k10()}, {"11", &k11()}, {"12", &k12()},
        {"13", &k13()}, {"14", &k14()}});
}

// One process's records, with the values its record 10 worked out.
struct Processo {
    // A reference to the running module, through which the records reach the datasets, the log and
    // the output. It makes the struct an aggregate started with Processo p{*this}, with the other
    // members empty.
    TdmGERA2024& dm;
    // The PK_CADLIC that selects the detail rows. It is zero until registro10() reads it.
    qint64 chave = 0;
    // The key repeated in each later record, set once by registro10(). processoKwim is the process
    // number used in the log messages, while nroProcesso is the one written to the file.
    QString processoKwim, orgao, unidade, exercicio, nroProcesso;
    // Kept from record 10 because registro14() and registros16() decide by them after record 10 is
    // written.
    QString naturezaObjeto, natureza, modalidade, criterioAdjudicacao;

    // Logs one entry; `aviso` is false unless the caller says otherwise. It doesn't interrupt the
    // record being built.
    void erro(const QString& c, const QString& d, const QString& r, bool aviso = false)
    {
        dm.Gravar_Log({c, d, r, aviso});
    }
    // The five key fields as finished text, for record 16. They must match, in order and width,
    // what the tables of records 11 to 14 declare for the same fields.
    QString inicio(const char* registro) const
    {
        return f("TF", 2, QLatin1String(registro)) + f("TF", 2, orgao) + f("ST", 8, unidade) + f("ST", 4, exercicio)
               + f("ST", 16, nroProcesso);
    }
    // Fields 1 to 5 of records 11 to 14.
    TValores valores(const char* registro) const
    {
        // Starts a detail record with the key and leaves the rest empty for the caller to fill. A
        // record built without it would not be tied to its record 10.
        return {.registro = QLatin1String(registro),
                .orgao = orgao,
                .unidade = unidade,
                .exercicio = exercicio,
                .processo = nroProcesso};
    }
    // Has to run before the others: it sets the key and the values they read.
    void registro10();
    void registro11();
    void registro12();
    void registro13();
    void registro14();
    // Unlike the others it walks its rows itself, because it must know whether there were any.
    void registros16();
};

void Processo::registro10()
{
    TClientDataSet& cds = dm.CdsAux;
    // Read from the row of CdsAux the cursor is on; from here on the details are found by this
    // key.
    chave = cds.FieldByName(QStringLiteral("PK_CADLIC")).AsLargeInt();
    processoKwim = campo(cds, "NROPROCESSO_KWIM");
    exercicio = campo(cds, "EXERCICIOLICITACAO");
    nroProcesso = campo(cds, "NROPROCESSOLICITATORIO");
    // The organ and unit come from this call, given the row's own two codes and the year of
    // ratification, and not straight from the row. Both results are kept in the struct so that
    // records 11 to 16 repeat exactly the pair written in record 10.
    const auto responsavel =
        dm.Responsavel_Homologacao(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"), campo(cds, "EXERCICIOHOMOLOGACAO"));
    orgao = responsavel.orgao;
    unidade = responsavel.unidade;
    modalidade = campo(cds, "CODMODALIDADELICITACAO");
    naturezaObjeto = campo(cds, "NATUREZAOBJETO");
    criterioAdjudicacao = campo(cds, "CRITERIOADJUDICACAO");
    // A public call overrides the price-registration flag: with CHAMADAPUB = 'S' the nature is "3"
    // even if REGISTROPRECO is 'S'. Otherwise it is the "1" or "2" worked out by the selection.
    // registros16() depends on this result.
    natureza = campo(cds, "CHAMADAPUB") == QLatin1String("S") ? QStringLiteral("3") : campo(cds, "NATUREZAPROCEDIMENTO");
    const QString tipo = campo(cds, "TIPOCADASTRO");
    const QString lei = campo(cds, "LEI_LICITACAO");
    // Stays empty for processes with LEI_LICITACAO "2".
    QString disputa;
    if (lei.trimmed() != QLatin1String("2")) {
        // The stored codes differ from those of the file: "1" is written as "3", "2" stays "2",
        // and anything else, an empty value included, becomes "1".
        const QString modo = campo(cds, "MODO_DISPUTA_PE").trimmed();
        disputa = modo == QLatin1String("1")   ? QStringLiteral("3")
                  : modo == QLatin1String("2") ? QStringLiteral("2")
                                               : QStringLiteral("1");
    }
    // The same two natures for which Sql_Processos looks up the contract's regime; if one list
    // changes, the other must follow.
    const bool obra = naturezaObjeto == QLatin1String("1") || naturezaObjeto == QLatin1String("7");
    // One blank when the object isn't works; the check below asks for a regime only when it is.
    const QString regime = obra ? campo(cds, "REGIMEEXECUCAOOBRAS") : QStringLiteral(" ");

    // 'X' is the mark the selection leaves when a rectified process has no type filled in. It is
    // logged here, and record 10 is still written with it.
    if (tipo.trimmed() == QLatin1String("X"))
        erro(QStringLiteral("(10) TIPO - RETIFICAÇÃO/ANULAÇÃO/REVOGAÇÃO/MODIFICAÇÃO"),
             QStringLiteral("NÃO INFORMADO. PROCESSO NRO: ") + processoKwim,
             QStringLiteral("INFORMAR EM COMPRAS >> CAD. LICITAÇÃO >> TRIBUNAL DE CONTAS"));
    // Called before the line is written and before the cursor of CdsAux moves.
    Verificar_Registro_10(dm);
    // The regime comes from the process's contracts, so it is missing both when no contract exists
    // and when none has it filled; the message names both cases.
    if (obra && regime.trimmed().isEmpty())
        erro(QStringLiteral("Regime de execução - PROC. LICIT: ") + processoKwim,
             QStringLiteral("Nâo informado ou Contrato não cadastrado!"),
             QStringLiteral("COMPRAS > LICITAÇÕES > CADASTRO DE CONTRATOS"));

    // One column feeds two answers. "0" gives benefit "2" and exclusive "2"; "1" gives "1" and
    // "1"; "2" gives benefit "1" and exclusive "2".
    const QString microempresa = campo(cds, "MICROEMPRESA");
    // The initialisers follow the order of declaration in TValores, as the language requires, and
    // not the order of the fields in the line, which k10() sets. The number of bidders goes in
    // only for modality "1"; the others get one blank. The term's unit is "2" for 'M' and "1" for
    // anything else.
    const TValores v{
        .registro = QStringLiteral("10"),
        .tipoCadastro = tipo,
        .lei = lei,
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
        .criterioJulgamento = campo(cds, "CRITERIOJULGAMENTO"),
        .disputa = disputa,
        .naturezaObjeto = naturezaObjeto,
        .objeto = campo(cds, "OBJETO"),
        .nroConvidado = modalidade == QLatin1String("1") ? campo(cds, "NROCONVIDADO") : QStringLiteral(" "),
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
    dm.Gravar_Linha(Formata_Registro(k10(), v), true);
    // Counted here and not in the detail records, so this file adds one per process.
    ++dm.Contador;
}

void Processo::registro11()
{
    TClientDataSet& cds = dm.CdsAux1;
    // Read before the check because the message names the batch.
    const QString lote = campo(cds, "NROLOTE");
    const QString descricao = campo(cds, "DESCLOTE");
    // A batch without a description is logged and its record is still written, so that the batch
    // isn't lost from the file.
    if (descricao.trimmed().isEmpty())
        erro(QStringLiteral("(11) DESCRIÇÃO DO LOTE"),
             QStringLiteral("NÃO INFORMADO. Processo: ") + processoKwim + QStringLiteral(". Lote: ") + lote,
             QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÕES >> FASES DA LICITAÇÃO >> LOTES"));
    TValores v = valores("11");
    v.lote = lote;
    v.dscLote = descricao;
    dm.Gravar_Linha(Formata_Registro(k11(), v), true);
}

void Processo::registro12()
{
    TClientDataSet& cds = dm.CdsAux2;
    TValores v = valores("12");
    // The court's field takes digits only, so separators in the stored code are dropped: "001.002"
    // becomes "001002".
    v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
    // The number of the product's first item row in the process, as selected by Abrir_Detalhes, so
    // a product that appears in several rows has one number.
    v.nroItem = campo(cds, "NROITEM");
    dm.Gravar_Linha(Formata_Registro(k12(), v), true);
    // The list takes the product's own CADPRO, not the cleaned court code, and the items file,
    // which the run calls last, reads it. A product left off the list could be cited here without
    // being described there.
    dm.listaItensRemessa << campo(cds, "CADPRO");
}

void Processo::registro13()
{
    TClientDataSet& cds = dm.CdsAux3;
    const QString lote = campo(cds, "NROLOTE");
    // The selection already asks for a LOTELIC, but its characters 5 to 8 may still be blank. Such
    // a row has no batch to point to, so it is skipped before the product is cited.
    if (lote.trimmed().isEmpty())
        return;
    TValores v = valores("13");
    v.lote = lote;
    // Cleaned the same way as in records 12 and 14, so that the item code matches between them.
    v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
    dm.Gravar_Linha(Formata_Registro(k13(), v), true);
    dm.listaItensRemessa << campo(cds, "CADPRO");
}

void Processo::registro14()
{
    TClientDataSet& cds = dm.CdsAux4;
    // Year and month are compared as one number: a quote of March 2024 gives 202403, above the
    // 202402 of a February package, while December 2023 gives 202312, below 202401. An empty date
    // isn't valid and is not logged here. The record is written in either case.
    const QDate cotacao = cds.FieldByName(QStringLiteral("DTCOTACAO")).AsDate();
    // A quote of a month after the package's cannot be reported yet.
    if (cotacao.isValid() && cotacao.year() * 100 + cotacao.month() > dm.AnoAtu.toInt() * 100 + dm.mesAtu.toInt())
        erro(QStringLiteral("Período de Cotação"),
             QStringLiteral("O Exercício e Mês informados não podem ser superiores ao Exercício e Mês de referência "
                            "da Remessa Mensal. Verifique a cotação: ")
                 + campo(cds, "NUMORC"),
             QStringLiteral("Informar em: Compras > Cota Preços"));
    const QString unitario = criterioAdjudicacao == QLatin1String("2")
                                 ? Formata_Valor(0, 4)
                                 : Formata_Valor(cds.FieldByName(QStringLiteral("VLITEM")).AsFloat(), 4);
    TValores v = valores("14");
    // Empty when the process isn't judged by batch: the selection gives no NROLOTE then.
    v.lote = campo(cds, "NROLOTE");
    v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
    // Taken through CamposCds::data, not from the QDate above, which serves just the comparison.
    v.dataCotacao = CamposCds::data(cds, "DTCOTACAO");
    v.valorUnitario = unitario;
    // The quantity is already the sum of the item rows that share quote and unit value, each
    // counted once however many bids it had. Two rows of 10 and 5 at the same price give one
    // record with 15.
    v.quantidade = Formata_Valor(cds.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 4);
    dm.Gravar_Linha(Formata_Registro(k14(), v), true);
    // Repeated for a product that records 12 and 13 may have added already, so each record cites
    // what it uses without relying on the others.
    dm.listaItensRemessa << campo(cds, "CADPRO");
}

// The budget resources of a process that commits the budget, then the
// items it left without allocation.
void Processo::registros16()
{
    // Trimmed so that padded database values still match the one-character codes below.
    const QString n = natureza.trimmed();
    const QString m = modalidade.trimmed();
    const QString o = naturezaObjeto.trimmed();
    // Record 16 is for natures "1" and "3"; modalities "4" and "7" and object natures "4", "5" and
    // "6" are left out. Nature "1", modality "6" and object "2" pass, while nature "2", a price
    // registration, doesn't. A process turned away here logs no missing allocation for the process
    // as a whole.
    if ((n == QLatin1String("1") || n == QLatin1String("3")) && m != QLatin1String("4") && m != QLatin1String("7")
        && o != QLatin1String("4") && o != QLatin1String("5") && o != QLatin1String("6")) {
        TClientDataSet& cds = dm.CdsAux6;
        // Linhas_Processo doesn't report whether it found rows, so the lambda sets this flag.
        bool algum = false;
        Linhas_Processo(cds, chave, [&] {
            algum = true;
            // The line has fourteen fields, five from inicio() and nine here, in the order of the
            // layout. The single blank holds the place of a field between PROJATIV and the nature;
            // without it the nature and the source would move one field to the left.
            dm.Gravar_Linha(inicio("16") + f("TF", 2, dm.CodigoSicom) + f("ST", 8, campo(cds, "CODUNIDADE"))
                                + f("TF", 2, campo(cds, "FUNCAO")) + f("ST", 3, campo(cds, "SUBFUNCAO"))
                                + f("ST", 4, campo(cds, "PROGRAMA")) + f("ST", 4, campo(cds, "PROJATIV"))
                                + f("ST", 4, QStringLiteral(" ")) + f("ST", 6, campo(cds, "NATUREZA"))
                                + f("TF", 7, campo(cds, "FONTE").trimmed()),
                            true);
        });
        // No rows means that no group had a balance above zero, or that no item has an allocation.
        // The process then has no record 16, and the entry points to where the allocation is made.
        if (!algum)
            erro(QStringLiteral("FICHA DA DESPESA"), QStringLiteral("NÃO INFORMADO. Processo: ") + processoKwim,
                 QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÕES >> ADITAMENTOS >> APOSTILAMENTO"));
    }
    // Outside the condition above, so items without allocation are looked for in each process,
    // also in those that write no record 16.
    Linhas_Processo(dm.cdsAux7, chave, [&] {
        // One entry per item. A process without any allocation can therefore log the entry for the
        // whole process and then one for each item.
        erro(QStringLiteral("FICHA DA DESPESA"),
             QStringLiteral("Não informado para Processo: ") + processoKwim + QStringLiteral(", item: ")
                 + campo(dm.cdsAux7, "NROITEM"),
             QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÕES >> ADITAMENTOS >> APOSTILAMENTO"),
             n == QLatin1String("2"));
    });
}

} // namespace ABERLIC_2024_

// Writes the file process by process: the selections are opened first, then each row of CdsAux
// gives its record 10 followed by its details, taken from the other datasets by key. The records
// of one process stay together in the file and don't run type by type.
void TdmGERA2024::GeraAM_ABERLIC()
{
    using namespace ABERLIC_2024_;
    // When the file isn't opened the method leaves before it touches the datasets or the counter,
    // so there is nothing to close.
    if (!Abrir_Arquivo_Licitacao())
        return;
    // Reset before the first record, since registro10() adds to whatever is there.
    Contador = 0;
    // A named local, so it lives until the method returns and covers the selections and the loop
    // below. As an unnamed temporary it would be destroyed at the end of this line.
    const TBasesAnteriores bases(*this);

    // Opened with the same values as the details, one row per process.
    Abrir_Consulta(Sql_Processos(), CdsAux, Valores_Licitacoes_Mes());
    // Must come before the loop, which searches these datasets and doesn't open them.
    Abrir_Detalhes(*this);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    // The test is on the processes alone: without them there can be no detail to write.
    if (CdsAux.IsEmpty()) {
        Gravar_Arquivo_Vazio();
    } else {
        // Orders the file by the process number written in it. The cursor is then put on the first
        // row, because the loop starts wherever it stands.
        CdsAux.setIndexFieldNames(QStringLiteral("NROPROCESSOLICITATORIO"));
        CdsAux.First();
        while (!CdsAux.Eof()) {
            // A new one per process, so no key or code of the previous process can reach the next
            // one's records.
            Processo p{*this};
            // First, because p.chave is still zero before it and the walks below would look for
            // the wrong process.
            p.registro10();
            // The details follow in the order of their record numbers. Each walk moves only its
            // own dataset, so CdsAux stays on the process until the end of the turn.
            Linhas_Processo(CdsAux1, p.chave, [&] { p.registro11(); });
            Linhas_Processo(CdsAux2, p.chave, [&] { p.registro12(); });
            Linhas_Processo(CdsAux3, p.chave, [&] { p.registro13(); });
            Linhas_Processo(CdsAux4, p.chave, [&] { p.registro14(); });
            // Last of the process: the budget records, then the log of items without allocation.
            p.registros16();
            // The loop counts on this step to move CdsAux on; nothing else in the body does, and
            // without it the first process would repeat without end.
            Proximo_Registro();
        }
    }
    // Reached with and without processes, so both closings run for the empty file as well.
    Fechar_Bases_Anteriores();
    Fechar_Arquivo();
}
