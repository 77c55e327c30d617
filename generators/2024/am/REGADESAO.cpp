// 5.19 REGADESAO: the entity's adhesions to another body's price registration
// that the month brings (ratified in the month, sent or rectified in the
// period). Unlike 2025: no submission control, term or opening-date check;
// the body's responsible without the entity's fallback; the month's
// rectification kind as registration type. The fields: no consortium unit;
// record 10 without the other criterion's text and with the procedure's
// nature; body TF 2 in 10 to 14 and ST 2 in 20 to 40, which carry no
// registration type.
#include "generators/2024/TdmGERA2024.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/2024/Registros2024.h"
#include "generators/common/arquivos/EDITAL/REGADESAO/AdesaoEdital.h"
#include "generators/common/modulo/CamposCds.h"

namespace REGADESAO_2024_ {

using CamposCds::campo;
using CamposCds::data;

// Supplies the FROM and the joins that the selections below build on. It has to bring the aliases
// CL, CP, CD, CPL and DOC, which Condicoes filters, and to end in a blank, since some joins are
// appended without a leading one.
QString Origem()
{
    return Adesao::SQL_Origem();
}

// The month's adhesions; the quotations leave out those only rectified in
// the period.
QString Condicoes(bool retificadas = true)
{
    // The text must keep starting with " WHERE", as Selecao30_40 swaps those six characters for "
    // AND". The innermost group is the ratification in :MES, the next adds the sending in the
    // period and the outer one takes the optional rectification, so no OR escapes the company and
    // adhesion filters. An adhesion ratified in March whose DTENVIO_TCE falls in May comes in
    // March and again in May; one without DTHOM never comes.
    return QStringLiteral(" WHERE CL.COMP = '3' AND CP.SUBEM = 1 AND CL.REGISTROPRECO = 'S' AND DOC.ULTIMA = 'S' "
                          "AND CL.CARONA = 'S' AND CL.DTHOM IS NOT NULL AND CL.EMPRESA = :EMPRESA "
                          "AND (((EXTRACT(MONTH FROM CL.DTHOM) = :MES "
                          "AND EXTRACT(YEAR FROM CL.DTHOM) IN (SELECT MEXER FROM CADCLI)) "
                          "OR CL.DTENVIO_TCE BETWEEN :INICIO AND :FIM)")
           + (retificadas ? QStringLiteral(" OR (CL.HOUVE_RETIF = 'S' AND CL.DTRETIF BETWEEN :INICIO AND :FIM)")
                          : QString())
           + QStringLiteral(") ") + TModuloGerador::SQL_Da_Base({"CP", "CD", "CPL", "CL", "DOC"});
}

// Must stay three columns wide: GROUP BY 1 to 8 in Selecao20 counts these three plus five of its
// own, and the ORDER BY positions of the other selections shift with it too. Its PK_CADLIC is what
// ties the datasets together.
const char* const kChave = Adesao::kSqlChave;
// Characters 5 to 8 of the lot: "00010023" gives "0023". There is no ELSE, so the lot is null when
// DISCR7 does not hold GLOBAL.
const char* const kLote = "CASE WHEN CL.DISCR7 LIKE '%GLOBAL%' THEN SUBSTRING(CPL.LOTELIC FROM 5 FOR 4) END";
// CADPROTCE when filled, else CADPRO. NULLIF turns an empty text into null; without it COALESCE
// would keep the empty code.
const char* const kCodItem = "COALESCE(NULLIF(CE.CADPROTCE, ''), CE.CADPRO)";
const char* const kTaxa = Adesao::kSqlTaxa;
// CODTIP 02 goes as type 1, 01 as 2 and 03 as 3; another value leaves the type null. Types 1 and 2
// take AUDESP_NUMERO as document, the rest take CODIF. The closing blank is needed because
// Selecao30_40 puts Origem() right after it.
const char* const kVencedor =
    "CASE DF.CODTIP WHEN '02' THEN 1 WHEN '01' THEN 2 WHEN '03' THEN 3 END AS TIPODOCUMENTO, "
    "CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.AUDESP_NUMERO ELSE CAST(DF.CODIF AS VARCHAR(20)) END "
    "AS NRODOCUMENTO ";
const char* const kProduto = "JOIN CADEST CE ON CE.PK_CADEST = CP.FK_CADEST";
// Inner joins: an item with no PROLIC row, or whose supplier is not in DESFOR, drops out of
// records 20, 30 and 40. The leading blank parts it from the join before, which ends without one.
const char* const kProposta = " JOIN PROLIC P ON P.PK_PROLIC = CP.FK_PROLIC "
                              "JOIN DESFOR DF ON DF.PK_DESFOR = P.FK_DESFOR";

// Reads the text as Latin-1, one character per byte, so what is passed here must stay plain ASCII:
// an accented letter saved as UTF-8 would turn into two characters.
QString L(const char* texto)
{
    return QLatin1String(texto);
}

// Drives the walk over the processes. DISTINCT folds only identical rows, so a process may come
// more than once; the key and TIPOCADASTRO lead the ORDER BY to keep its rows together, and NULLS
// LAST puts a row with a CPF number ahead of one where it is null. The aliases FF, DF, ML, MA and
// CS come from kSqlJuntas10.
QString Selecao10()
{
    // Ratified in March and rectified in May gives the first character of TIPOCADASTRO_TCE;
    // rectified still in March gives 1. TIPOSCRITERIO tests the discount before the fee, so a text
    // that matches both is 1. In PROCESSOPORLOTE, GLOBAL with a lot on all the items is LOTE,
    // GLOBAL with even one item lacking it is GLOBAL, and the rest is ITEM.
    return QStringLiteral("SELECT DISTINCT ") + L(kChave)
           // Rectified in a later month than the ratification: the kind the
           // process says (X when none).
           + QStringLiteral(
                 ", CASE WHEN CL.HOUVE_RETIF = 'S' AND CL.DTRETIF >= CL.DTHOM "
                 "AND EXTRACT(MONTH FROM CL.DTRETIF) > EXTRACT(MONTH FROM CL.DTHOM) "
                 "THEN COALESCE(NULLIF(SUBSTRING(CL.TIPOCADASTRO_TCE FROM 1 FOR 1), ''), 'X') ELSE '1' END "
                 "AS TIPOCADASTRO, CL.PROCLIC_ORGAO_CARONA, "
                 "CAST(CL.ANO_ORGAO_CARONA AS VARCHAR(4)) AS EXERCICIOLICITACAO, "
                 "CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
                 "CL.PROCLIC AS NROPROCESSO_KWIM, CAST(CL.ORGAO_TCE AS VARCHAR(10)) AS ORGAORESP, "
                 "CAST(CL.UNIDADE_TCE AS VARCHAR(10)) AS UNIDRESP, CL.NUMLIC, CL.PROCESSO_DATA AS DATAABERTURAPROC, "
                 "COALESCE(NULLIF(TRIM(CL.ORGAORESPLIC_TCE), ''), FF.AUDESP_NUMERO) AS CNPJ, "
                 "CAST(CL.NUMPRO AS VARCHAR(20)) AS NROEDITAL, CAST(CL.ANOMOD AS VARCHAR(4)) AS EXERCICIOEDITAL, "
                 "CL.DT_ATA_ORGAO_CARONA AS DATAATAREGPRECO, DOC.DTPRAZO AS DATAVALIDADE, "
                 "'1' AS NATUREZAPROCEDIMENTO, "
                 "(SELECT FIRST 1 P.DTPUB FROM PUBLICLIC P WHERE P.NUMLIC = CL.NUMLIC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("P"))
           + QStringLiteral(" ORDER BY P.NUMLIC) AS DTPUBLICACAOAVISOINTENC, "
                            "CL.DISCR AS OBJETOADESAO, DF.AUDESP_NUMERO AS NROCPFRESPONSAVEL, "
                            "CASE WHEN UPPER(CL.DISCR7) CONTAINING 'MAIOR DESCONTO' THEN '1' WHEN ")
           + L(kTaxa)
           + QStringLiteral(" THEN '2' ELSE '3' END AS TIPOSCRITERIO, "
                            "CASE WHEN CL.DISCR7 LIKE '%GLOBAL%' AND NOT EXISTS (SELECT 1 FROM CADPROLIC L "
                            "WHERE L.FK_CADLIC = CL.PK_CADLIC AND L.LOTELIC IS NULL ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("L"))
           + QStringLiteral(
                 ") THEN 'LOTE' WHEN CL.DISCR7 LIKE '%GLOBAL%' THEN 'GLOBAL' ELSE 'ITEM' END AS PROCESSOPORLOTE, "
                 "CASE WHEN CL.ARTIGO_INCISO CONTAINING '14133' OR CL.ARTIGO_INCISO CONTAINING '14.133' "
                 "THEN '1' ELSE '2' END AS LEI_LICITACAO, UPPER(ML.DESCMODLEI) AS LICIT ")
           + Origem()
           + QLatin1String(Adesao::kSqlJuntas10)
           + Condicoes() + TModuloGerador::SQL_Da_Base({"MA", "ML", "CS"})
           + QStringLiteral(" ORDER BY 1, 2, 3, 4, NROCPFRESPONSAVEL NULLS LAST");
}

// The lots come from the items, so DISTINCT is what folds three items of lot 0002 into one row. No
// product is selected, which is why record 11 adds nothing to listaItensRemessa.
QString Selecao11()
{
    return QStringLiteral("SELECT DISTINCT ") + L(kChave) + QStringLiteral(", ") + L(kLote)
           + QStringLiteral(" AS LOTE, CLL.DESCR AS DSCLOTE ") + Origem()
           + QStringLiteral("JOIN CADLOTELIC CLL ON CLL.PK_CADLOTELIC = CPL.FK_CADLOTELIC") + Condicoes()
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CLL"))
           + QStringLiteral(" AND CPL.LOTELIC IS NOT NULL ORDER BY 1, 2, 3, 4");
}

// CADPRO travels beside CODITEM in the item selections because the two may differ: CODITEM is the
// code written in the record, CADPRO the one linha puts in listaItensRemessa.
QString Selecao12()
{
    return QStringLiteral("SELECT DISTINCT ") + L(kChave) + QStringLiteral(", CP.CADPRO, ") + L(kCodItem)
           + QStringLiteral(" AS CODITEM, CPL.ITEM_AG AS NROITEM ") + Origem() + L(kProduto) + Condicoes()
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CE")) + QStringLiteral(" ORDER BY 1, 2, 3, 4");
}

// Pairs each item with its lot. The lot needs no CASE here, as the WHERE already keeps only GLOBAL
// processes with a lot on the item.
QString Selecao13()
{
    return QStringLiteral("SELECT DISTINCT ") + L(kChave)
           + QStringLiteral(", CP.CADPRO, SUBSTRING(CPL.LOTELIC FROM 5 FOR 4) AS NROLOTE, ") + L(kCodItem)
           + QStringLiteral(" AS CODITEM ") + Origem() + L(kProduto) + Condicoes()
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CE"))
           + QStringLiteral(" AND CPL.LOTELIC IS NOT NULL AND CL.DISCR7 LIKE '%GLOBAL%' ORDER BY 1, 2, 3, 4, 5, 6");
}

// Passes false to Condicoes, so a process that comes in only by its rectification has record 10
// but no quotations. The left joins keep an item without a CADORC row, with a null date; their DB
// test sits in the ON because in the WHERE it would discard that item.
QString Selecao14()
{
    return QStringLiteral("SELECT DISTINCT ") + L(kChave) + QStringLiteral(", CP.CADPRO, ") + L(kLote)
           + QStringLiteral(" AS NROLOTE, ") + L(kCodItem)
           + QStringLiteral(" AS CODITEM, CO.DTORC AS DTCOTACAO, CPL.VAMED1 AS PRECOUNI, CPL.QUAN1 AS QUANTIDADE ")
           + Origem() + L(kProduto)
           + QStringLiteral(" LEFT JOIN ICADORC IC ON IC.PK_ICADORC = CPL.FK_ICADORC AND IC.DB = CPL.DB "
                            "LEFT JOIN CADORC CO ON CO.PK_CADORC = IC.FK_CADORC AND CO.DB = CPL.DB")
           + Condicoes(false) + TModuloGerador::SQL_Da_Base(QStringLiteral("CE"))
           + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6");
}

// One row per process, product, lot and winner: two rows of the same four with quantities 10 and 5
// leave as one with 15. Positions 1 to 8 are the columns before the sums; a new plain column must
// go before them and into the GROUP BY.
QString Selecao20()
{
    return QStringLiteral("SELECT ") + L(kChave) + QStringLiteral(", CP.CADPRO, ") + L(kLote)
           + QStringLiteral(" AS NROLOTE, ") + L(kCodItem) + QStringLiteral(" AS CODITEM, ") + L(kVencedor)
           + QStringLiteral(", SUM(CP.VAUN1) AS PRECOUNITARIO, SUM(CP.QUAN1) AS QUANTIDADELICITADA, "
                            "SUM(CP.QTDADT) AS QUANTIDADEADERIDA ")
           + Origem() + L(kProduto) + L(kProposta) + Condicoes() + TModuloGerador::SQL_Da_Base({"CE", "P", "DF"})
           + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 ORDER BY 1, 2, 3, 4, 5");
}

// Unlike the selections for records 11 to 20, it brings the body, the unit and the ratification
// year, since its rows are written outside the walk over the processes and find their responsible
// by themselves. The session join can repeat an item, once per session, and DISTINCT folds the
// repeats because no session column is selected.
QString Selecao30_40(bool taxa)
{
    // The percentage is PERCF in both cases, but its alias changes with `taxa` and must match the
    // name GeraAM_REGADESAO gives registro30ou40. For the fee, kTaxa opens the WHERE and " WHERE
    // CL.COMP = '3'" becomes " AND CL.COMP = '3'"; for the discount the extra test simply follows
    // Condicoes.
    return QStringLiteral("SELECT DISTINCT ") + L(kChave)
           + QStringLiteral(", CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
                            "CAST(CL.ORGAO_TCE AS VARCHAR(10)) AS ORGAORESP, "
                            "CAST(CL.UNIDADE_TCE AS VARCHAR(10)) AS UNIDRESP, CP.CADPRO, ")
           + L(kLote) + QStringLiteral(" AS NROLOTE, ") + L(kCodItem) + QStringLiteral(" AS CODITEM, CF.PERCF AS ")
           + L(taxa ? "PERCTAXAADM, " : "PERCDESCONTO, ") + L(kVencedor) + Origem() + L(kProduto)
           + QStringLiteral(" JOIN CADLIC_SESSAO CS ON CS.FK_CADLIC = CL.PK_CADLIC") + L(kProposta)
           + QStringLiteral(" JOIN CADPRO_FINAL CF ON CF.PK_CADPRO_FINAL = CP.FK_CADPRO_FINAL")
           + (taxa ? QStringLiteral(" WHERE ") + L(kTaxa) + Condicoes().replace(0, 6, QStringLiteral(" AND"))
                   : Condicoes() + QStringLiteral(" AND CL.DISCR7 LIKE '%MAIOR DESCONTO%'"))
           + TModuloGerador::SQL_Da_Base({"CE", "CS", "P", "DF", "CF"})
           + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9");
}

namespace A = Adesao;

// Like the tables below, built on the first call and kept until the program ends, so its address
// can be stored.
const A::TTabela& k10()
{
    // Two names are easily crossed: the field naturezaProcedimento reads the member `natureza`,
    // while naturezaProcedimentoAdesao reads the member `naturezaProcedimento`. The process number
    // of the other body has 20 positions, against 16 for the adhesion's own.
    static const A::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&A::TValores::registro>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&A::TValores::tipoCadastro>},
        {.nome = "leiLicitacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&A::TValores::lei>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&A::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&A::TValores::unidade>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 16, .valor = Membro<&A::TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::exercicio>},
        {.nome = "dtAbertura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&A::TValores::abertura>},
        {.nome = "cnpjOrgaoGerenciador", .tipo = u"ST", .tamanho = 14, .valor = Membro<&A::TValores::cnpj>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::exercicioLicitacao>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 20, .valor = Membro<&A::TValores::processoLicitatorio>},
        {.nome = "naturezaProcedimento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&A::TValores::natureza>},
        {.nome = "codModalidadeLicitacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&A::TValores::modalidade>},
        {.nome = "tipoCriterio", .tipo = u"TF", .tamanho = 1, .valor = Membro<&A::TValores::criterio>},
        {.nome = "nroEdital", .tipo = u"ST", .tamanho = 10, .valor = Membro<&A::TValores::nroEdital>},
        {.nome = "exercicioEdital", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::exercicioEdital>},
        {.nome = "dtAtaRegPreco", .tipo = u"DS", .tamanho = 8, .valor = Membro<&A::TValores::dataAta>},
        {.nome = "dtValidade", .tipo = u"DS", .tamanho = 8, .valor = Membro<&A::TValores::dataValidade>},
        {.nome = "naturezaProcedimentoAdesao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&A::TValores::naturezaProcedimento>},
        {.nome = "dtPublicacaoAvisoIntencao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&A::TValores::dataPublicacao>},
        {.nome = "objetoAdesao", .tipo = u"ST", .tamanho = 500, .valor = Membro<&A::TValores::objeto>},
        {.nome = "cpfResponsavel", .tipo = u"ST", .tamanho = 11, .valor = Membro<&A::TValores::cpf>},
        {.nome = "processoPorLote", .tipo = u"TF", .tamanho = 1, .valor = Membro<&A::TValores::porLote>},
    };
    return t;
}

// Repeats the body, unit, process and year of record 10, which are what link a lot to its
// adhesion; records 12 to 40 open the same way.
const A::TTabela& k11()
{
    static const A::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&A::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&A::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&A::TValores::unidade>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 16, .valor = Membro<&A::TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::exercicio>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::lote>},
        {.nome = "dscLote", .tipo = u"ST", .tamanho = 250, .valor = Membro<&A::TValores::dscLote>},
    };
    return t;
}

// Item number of each product; the lot is left to record 13.
const A::TTabela& k12()
{
    static const A::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&A::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&A::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&A::TValores::unidade>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 16, .valor = Membro<&A::TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::exercicio>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&A::TValores::codItem>},
        {.nome = "nroItem", .tipo = u"ST", .tamanho = 5, .valor = Membro<&A::TValores::nroItem>},
    };
    return t;
}

const A::TTabela& k13()
{
    static const A::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&A::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&A::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&A::TValores::unidade>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 16, .valor = Membro<&A::TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::exercicio>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&A::TValores::codItem>},
    };
    return t;
}

// Price and quantity use type VL4, as in record 20, while the percentage of record 30 uses VL.
const A::TTabela& k14()
{
    static const A::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&A::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&A::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&A::TValores::unidade>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 16, .valor = Membro<&A::TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::exercicio>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&A::TValores::codItem>},
        {.nome = "dtCotacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&A::TValores::dataCotacao>},
        {.nome = "vlCotPrecosUnitario", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&A::TValores::preco>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&A::TValores::quantidade>},
    };
    return t;
}

// The member `preco` is shared with record 14, but here Valores20 fills it from the winner's row,
// not from the quotation.
const A::TTabela& k20()
{
    static const A::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&A::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"ST", .tamanho = 2, .valor = Membro<&A::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&A::TValores::unidade>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 16, .valor = Membro<&A::TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::exercicio>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&A::TValores::codItem>},
        {.nome = "vlPrecoUnitario", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&A::TValores::preco>},
        {.nome = "quantidadeLicitada", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&A::TValores::quantidadeLicitada>},
        {.nome = "quantidadeAderida", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&A::TValores::quantidadeAderida>},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&A::TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&A::TValores::documento>},
    };
    return t;
}

// Records 30 and 40.
const A::TTabela& k30()
{
    // `registro` tells 30 from 40 in the first field; the percentage is a discount in one and a
    // fee in the other.
    static const A::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&A::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"ST", .tamanho = 2, .valor = Membro<&A::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&A::TValores::unidade>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 16, .valor = Membro<&A::TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::exercicio>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&A::TValores::codItem>},
        {.nome = "percentual", .tipo = u"VL", .tamanho = 6, .valor = Membro<&A::TValores::percentual>},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&A::TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&A::TValores::documento>},
    };
    return t;
}

const A::TTabelas kTabelas{.registro10 = &k10(), .registro11 = &k11(), .registro12 = &k12(), .registro13 = &k13(),
                           .registro14 = &k14(), .registro20 = &k20(), .registro30ou40 = &k30()};

// Describes the layout without touching the database. Record 40 is written from the table listed
// here as 30, so a change to k30 reaches both.
std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<A::TValores>(QStringLiteral("REGADESAO"), {{"10", &k10()}, {"11", &k11()}, {"12", &k12()},
        {"13", &k13()}, {"14", &k14()}, {"20", &k20()}, {"30", &k30()}});
}

// Groups the rows of a dataset by process, so that the details of one are found without a query
// per process. It yields row numbers for setRecNo, which hold only while the dataset stays open
// with the same rows.
CamposCds::TLinhasPorChave Por_Processo(TClientDataSet& cds)
{
    return CamposCds::TLinhasPorChave(cds, [&cds] { return campo(cds, "PK_CADLIC"); });
}

// Writes the records of one run. registro10 sets the current process and detalhes writes what
// hangs from it, so they go in that order; registro30ou40 depends on neither. Must be created
// after CdsAux1 to CdsAux5 are opened, because the constructor indexes them.
struct Gravador {
    explicit Gravador(TdmGERA2024& modulo)
        : dm(modulo), lotes(Por_Processo(modulo.CdsAux1)), itens(Por_Processo(modulo.CdsAux2)),
          itensLote(Por_Processo(modulo.CdsAux3)), cotacoes(Por_Processo(modulo.CdsAux4)),
          vencedores(Por_Processo(modulo.CdsAux5))
    {
    }

    TdmGERA2024& dm;
    const CamposCds::TLinhasPorChave lotes, itens, itensLote, cotacoes, vencedores;
    // State of the current process, replaced by each registro10: `chave` finds its rows in the
    // indexes and nroProcesso names it in the warnings.
    QString chave, nroProcesso;
    // Responsible of the current process, reused in records 11 to 20, whose datasets bring neither
    // body nor unit.
    TModuloGerador::TResponsavelEdital r;

    // Takes the year of the ratification, not that of the process. Works only on CdsAux, CdsAux6
    // and CdsAux8, whose selections bring these three columns.
    TModuloGerador::TResponsavelEdital responsavel(TClientDataSet& cds) const
    {
        return dm.Responsavel_Homologacao(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"),
                                          campo(cds, "EXERCICIOHOMOLOGACAO"));
    }
    // Writes and counts a detail record. `item` is the dataset standing on the product's row, or
    // null when the record has no product, as in record 11.
    void linha(const A::TTabela& tabela, const A::TValores& v, TClientDataSet* item)
    {
        dm.Gravar_Linha(Formata_Registro(tabela, v), true);
        ++dm.Contador;
        if (item)
            dm.listaItensRemessa.append(campo(*item, "CADPRO"));
    }
    // Records 12 to 14: every row of the process in `cds`, its product sent.
    void detalhe(TClientDataSet& cds, const CamposCds::TLinhasPorChave& linhas, const A::TTabela& tabela,
                 A::TValores (*valores)(TClientDataSet&, const TModuloGerador::TResponsavelEdital&))
    {
        // A process without rows in this dataset writes nothing. setRecNo must come before
        // `valores`, which reads the row the dataset stands on.
        for (const int n : linhas.linhas(chave)) {
            cds.setRecNo(n);
            linha(tabela, valores(cds, r), &cds);
        }
    }
    void registro10();
    void detalhes();
    void registro30ou40(TClientDataSet& cds, const char* tipo, const char* percentual);
};

// Expects CdsAux on the process's row and leaves it there, for detalhes reads it again. The record
// is not counted here: the caller does it.
void Gravador::registro10()
{
    TClientDataSet& cds = dm.CdsAux;
    const QString tipoCadastro = campo(cds, "TIPOCADASTRO");
    // A rectification without its kind is only warned about; the record still goes, with the X.
    if (tipoCadastro.trimmed() == u"X")
        dm.Gravar_Log({QStringLiteral("(10) TIPO - RETIFICAÇÃO/ANULAÇÃO/REVOGAÇÃO/MODIFICAÇÃO"),
                       QStringLiteral("NÃO INFORMADO. PROCESSO NRO: ") + campo(cds, "NROPROCESSO_KWIM"),
                       QStringLiteral("INFORMAR EM COMPRAS >> CAD. LICITAÇÃO >> TRIBUNAL DE CONTAS"), false});
    r = responsavel(cds);
    nroProcesso = campo(cds, "NROPROCESSOADESAO");
    chave = campo(cds, "PK_CADLIC");
    // The label joins number and year, as in "15/2024" for process 15 of 2024. The result feeds
    // Valores10, so this comes before the record is formatted.
    const A::TProcedimento p
        = A::Procedimento(dm, cds, nroProcesso + QLatin1Char('/') + campo(cds, "EXERCICIOADESAO"));
    dm.Gravar_Linha(Formata_Registro(k10(), A::Valores10(cds, r, p, tipoCadastro)), true);
}

// Writes the details by record type, all lots before all items and so on, and not lot by lot.
void Gravador::detalhes()
{
    TClientDataSet& c1 = dm.CdsAux1;
    for (const int n : lotes.linhas(chave)) {
        c1.setRecNo(n);
        // A lot without description is warned about and written all the same.
        if (Texto_Em_Branco(campo(c1, "DSCLOTE")))
            dm.Gravar_Log({QStringLiteral("(11) DESCRIÇÃO DO LOTE"),
                           QStringLiteral("NÃO INFORMADO. Processo de Adesão: ") + nroProcesso
                               + QStringLiteral(". Lote: ") + campo(c1, "LOTE"),
                           QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÕES >> FASES DA LICITAÇÃO >> LOTES"), false});
        linha(k11(), A::Valores11(c1, r), nullptr);
    }
    detalhe(dm.CdsAux2, itens, k12(), A::Valores12);
    detalhe(dm.CdsAux3, itensLote, k13(), A::Valores13);
    detalhe(dm.CdsAux4, cotacoes, k14(), A::Valores14);
    // Winners go to record 20 only under criterion 3; the discount and the fee have theirs in
    // records 30 and 40. Whatever must be written for all processes has to come before this
    // return.
    if (campo(dm.CdsAux, "TIPOSCRITERIO") != u"3")
        return;
    TClientDataSet& c5 = dm.CdsAux5;
    for (const int n : vencedores.linhas(chave)) {
        c5.setRecNo(n);
        // Needs its own loop instead of detalhe: Valores20 takes one more argument, and the row is
        // checked before it is written.
        const A::TValores v = A::Valores20(c5, r, QString());
        A::Verificar_Registro20(dm, c5, v.codItem, v.documento);
        linha(k20(), v, &c5);
    }
}

// Every discount (30) or fee (40) row of the month, its body and unit its own.
void Gravador::registro30ou40(TClientDataSet& cds, const char* tipo, const char* percentual)
{
    // The string_view makes this compare the text; two plain `const char*` would be compared by
    // address.
    const bool taxa = tipo == std::string_view("40");
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    // Goes through the whole dataset and not by `chave`, so these records come after the details
    // of all the processes.
    for (cds.First(); !cds.Eof(); cds.Next()) {
        const A::TValores v = A::Valores30ou40(cds, L(tipo), percentual, responsavel(cds), QString());
        // Asks the dataset itself whether the fee is null, to tell a fee not informed from one of
        // zero. For the discount the flag is always false.
        A::Verificar_Registro30ou40(dm, cds, L(tipo), v.documento,
                                    taxa && cds.FieldByName(QString::fromLatin1(percentual)).IsNull());
        dm.Gravar_Linha(Formata_Registro(k30(), v), true);
        // Counted here because these rows do not pass through linha.
        ++dm.Contador;
    }
}

} // namespace REGADESAO_2024_

// Opens all the datasets first, then writes each process with its details, and last the discounts
// and fees of the month.
void TdmGERA2024::GeraAM_REGADESAO()
{
    using namespace REGADESAO_2024_;
    // When the file does not open, nothing is queried and Fechar_Arquivo is not called.
    if (!Abrir_Arquivo_Licitacao())
        return;
    {
        // Lives to the end of the block: created before the first query and destroyed after the
        // last record, before the file is closed.
        const TBasesAnteriores bases(*this);
        Contador = 0;
        // One set of values serves the eight queries, since all of them filter by Condicoes. Even
        // without the rectification it still names :EMPRESA, :MES, :INICIO and :FIM.
        const TValores valores = Valores_Licitacoes_Mes();
        Abrir_Consulta(Selecao10(), CdsAux, valores);
        Abrir_Consulta(Selecao11(), CdsAux1, valores);
        Abrir_Consulta(Selecao12(), CdsAux2, valores);
        Abrir_Consulta(Selecao13(), CdsAux3, valores);
        Abrir_Consulta(Selecao14(), CdsAux4, valores);
        Abrir_Consulta(Selecao20(), CdsAux5, valores);
        Abrir_Consulta(Selecao30_40(false), CdsAux6, valores);
        Abrir_Consulta(Selecao30_40(true), CdsAux8, valores);
        // Stays below the queries: created earlier, it would index datasets not yet opened for
        // this month.
        Gravador e(*this);
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        // Sessions naming different phase-1 responsibles bring a process
        // again: it is written once, from its first row (the responsible
        // with a CPF first), lest the court receive the adhesion twice.
        QString escrito;
        // The step is in the loop header so that `continue` also advances; in the body, a repeated
        // process would loop forever.
        for (CdsAux.First(); !CdsAux.Eof(); Proximo_Registro()) {
            // Compares with the last process written only, which is enough because the ORDER BY of
            // Selecao10 keeps the rows of a process together.
            if (campo(CdsAux, "PK_CADLIC") == escrito)
                continue;
            escrito = campo(CdsAux, "PK_CADLIC");
            e.registro10();
            e.detalhes();
            // Counts the record 10; its details have already counted themselves in linha.
            ++Contador;
        }
        e.registro30ou40(CdsAux6, "30", "PERCDESCONTO");
        e.registro30ou40(CdsAux8, "40", "PERCTAXAADM");
        // Contador adds up the processes, their details and records 30 and 40, so the empty file
        // is written only when none of them went out.
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
    }
    Fechar_Arquivo();
}
