/*
 * Builds the SQL that picks the winning lines of the month's ratified processes and turns rows
 * into record 50. Colunas gives the shared leading columns, Itens the joins and conditions around
 * Condicoes; Selecao20 and Selecao50 join the two, add their own columns and pass the text to
 * Com_Lote_Por_Lote, which wraps and orders it. The ORDER BY lists are column positions, so a
 * column inserted or moved in Colunas shifts their meaning. Gravar_Registros50 runs a finished
 * query and writes its rows through a field table.
 */
#include "generators/common/arquivos/AM/LinhasVencedoras.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TListasRemessa.h"

namespace Homologados {

using CamposCds::campo;

// The first matching WHEN wins, so a public call gives nature 3 even with price registration. A
// missing ESPECIETCE counts as '2': 'MENOR PRECO GLOBAL' gives criterion 4 with ESPECIETCE '1',
// but 3 with '2' or null. Selecao50 repeats the test behind criterion 4, so the two have to change
// together.
const char* const kCriterio = "CASE WHEN CL.CHAMADAPUB = 'S' THEN '3' WHEN CL.REGISTROPRECO = 'S' THEN '2' "
                              "ELSE '1' END AS NATUREZAPROCEDIMENTO, "
                              "CASE WHEN CL.DISCR7 LIKE '%MAIOR DESCONTO%' THEN '1' "
                              "WHEN CL.DISCR7 LIKE '%MENOR ACRESCIMO%' THEN '2' "
                              "WHEN CL.DISCR7 LIKE '%MENOR PRECO GLOBAL%' AND COALESCE(CL.ESPECIETCE, '2') = '1' "
                              "THEN '4' ELSE '3' END AS CRITERIOADJUDICACAO";
const char* const kLance = "CP.SUBEM = 1";
const char* const kInscricao = "DF.INSMF";
const char* const kAudesp = "DF.AUDESP_NUMERO";
// `selecao` must expose NUMLIC and NROLOTE, which the outer query reads through X. X.* comes first
// and NROLOTEPORLOTE last, so positions in `ordem` count as in `selecao` itself. One item without
// a lote is enough to empty the column for the whole process: with lotes on two of three items,
// all its rows get null.
QString Com_Lote_Por_Lote(const QString& selecao, const QString& ordem)
{
    return QStringLiteral("SELECT X.*, CASE WHEN EXISTS (SELECT 1 FROM CADLIC PL WHERE PL.NUMLIC = X.NUMLIC "
                          "AND PL.DISCR7 LIKE '%GLOBAL%'")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("PL"))
           + QStringLiteral(") AND NOT EXISTS (SELECT 1 FROM CADPROLIC LL WHERE LL.NUMLIC = X.NUMLIC "
                            "AND LL.LOTELIC IS NULL")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("LL"))
           + QStringLiteral(") THEN X.NROLOTE END AS NROLOTEPORLOTE FROM (") + selecao + QStringLiteral(") X ORDER BY ")
           + ordem;
}

const TTabela& Tabela20()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::processo>},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "percDesconto", .tipo = u"VL", .tamanho = 6, .valor = Membro<&TValores::percentual>},
    };
    return t;
}

const TTabela& Tabela50()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::processo>},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "indDesoneracaoFolha", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::desoneracao>},
        {.nome = "vlGlobal", .tipo = u"VL", .tamanho = 14, .valor = Membro<&TValores::valorGlobal>},
    };
    return t;
}

// A null CARONA counts as 'N'. The outer parentheses keep the two date routes together; without
// them the OR would let rows sent within the period past the other conditions. A kind that begins
// with 'MAT / SERV' but contains 'DISPENSA' is still left out. The query that uses this text must
// bind :EMPRESA, :MES, :INICIO and :FIM.
QString Condicoes()
{
    return QStringLiteral(" CL.EMPRESA = :EMPRESA AND CL.COMP = '3' AND CL.DTHOM IS NOT NULL "
                          "AND COALESCE(CL.CARONA, 'N') <> 'S' "
                          "AND ((EXTRACT(MONTH FROM CL.DTHOM) = :MES "
                          "AND EXTRACT(YEAR FROM CL.DTHOM) IN (SELECT MEXER FROM CADCLI)) "
                          "OR CL.DTENVIO_TCE BETWEEN :INICIO AND :FIM) "
                          "AND (CL.LICIT LIKE 'MAT / SERV%' OR CL.LICIT LIKE 'OBRA%' OR CL.LICIT LIKE 'LEIL%' "
                          "OR CL.LICIT LIKE 'PREGÃO%') AND CL.LICIT NOT LIKE '%DISPENSA%' ")
           + TModuloGerador::SQL_Da_Base({"CL"});
}

// `juncoes` has to end in a space, since the join of DESFOR follows it directly. The base filter
// of DF stands in the ON clause: a line without supplier keeps its row with null DF columns, which
// a test in WHERE would drop. CL is filtered inside Condicoes, the other inner-joined tables at
// the end.
QString Itens(const QString& juncoes, const char* subitem)
{
    return QStringLiteral(" FROM CADPRO CP JOIN CADLIC CL ON CL.NUMLIC = CP.NUMLIC "
                          "JOIN CADEST CE ON CE.CADPRO = CP.CADPRO "
                          "JOIN CADPROLIC_DETALHE CD ON CD.NUMLIC = CP.NUMLIC AND CD.ITEM = CP.ITEM "
                          "AND CD.CADPRO = CP.CADPRO "
                          "JOIN CADPROLIC CPL ON CPL.NUMLIC = CD.NUMLIC AND CPL.ITEM = CD.ITEM_CADPROLIC ")
           + juncoes + QStringLiteral("LEFT JOIN DESFOR DF ON DF.CODIF = CP.CODIF")
           + TModuloGerador::SQL_Da_Base({"DF"}) + QStringLiteral(" WHERE ") + QLatin1String(subitem)
           + QStringLiteral(" AND") + Condicoes() + TModuloGerador::SQL_Da_Base({"CP", "CE", "CD", "CPL"});
}

// Gives 14 columns, with NUMLIC at 2, NROLOTE at 5, CODITEM at 6, CODIF at 11 and NRODOCUMENTO at
// 13; a caller's own start at 15. The lote is characters 5 to 8 of LOTELIC, so '00000012' gives
// '0012'.
QString Colunas(const char* registro, const char* codif, const char* documento, bool soSemLote)
{
    // Blanking item and product lets the DISTINCT of Selecao20 merge the lines of a lote: five
    // items of one lote with the same supplier and discount become one row.
    const auto semLote = [&](const QString& expressao) {
        return soSemLote ? QStringLiteral("CASE WHEN CPL.LOTELIC IS NULL THEN %1 END").arg(expressao) : expressao;
    };
    return QStringLiteral("'%1' AS TIPOREGISTRO, CL.NUMLIC, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                          "SUBSTRING(CPL.LOTELIC FROM 5 FOR 4) AS NROLOTE, %2 AS CODITEM, %3 AS CADPRO, ")
               .arg(QLatin1String(registro), semLote(QLatin1String(ItensLicitacao::kCodItem)),
                    semLote(QStringLiteral("CE.CADPRO")))
           + QStringLiteral("CL.PROCLIC, CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, %1 AS CODIF, "
                            "CASE DF.CODTIP WHEN '02' THEN 1 WHEN '01' THEN 2 WHEN '03' THEN 3 END AS TIPODOCUMENTO, "
                            "CASE WHEN DF.CODTIP IN ('02', '01') THEN %2 ELSE CAST(DF.CODIF AS VARCHAR(20)) END "
                            "AS NRODOCUMENTO, EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, ")
                 .arg(QLatin1String(codif), QLatin1String(documento));
}

// A line without a final price stays, with null CF columns. The closing space separates this join
// from the one Itens appends.
QString Final()
{
    return QStringLiteral("LEFT JOIN CADPRO_FINAL CF ON CF.NUMLIC = CP.NUMLIC AND CF.ULT_SESSAO = CP.ULT_SESSAO "
                          "AND CF.ITEMP = CP.ITEMP AND CF.SUBEM = CP.SUBEM")
           + TModuloGerador::SQL_Da_Base({"CF"}) + QStringLiteral(" ");
}

// Orders by process, year, number, lote, item, supplier and document, the positions being those of
// Colunas.
QString Selecao20(const char* subitem, const char* condicao)
{
    return Com_Lote_Por_Lote(QStringLiteral("SELECT DISTINCT ") + Colunas("20", "DF.CODIF", kInscricao, true)
                                 + QStringLiteral("CF.PERCF") + Itens(Final(), subitem) + QLatin1String(condicao)
                                 + QStringLiteral(" AND CL.DISCR7 LIKE '%MAIOR DESCONTO%'"),
                             QStringLiteral("2, 3, 4, 5, 6, 11, 13"));
}

// CF.VATOF > 0 also drops lines without a CADPRO_FINAL row, because a comparison with null is not
// true. The order is year, number, item, lote and supplier.
QString Selecao50(const char* subitem)
{
    return Com_Lote_Por_Lote(QStringLiteral("SELECT DISTINCT ") + Colunas("50", "DF.CODIF", kAudesp)
                                 + QStringLiteral("'2' AS INDIDESONERAFOLHA, CF.VATOF") + Itens(Final(), subitem)
                                 + QStringLiteral(" AND CL.DISCR7 LIKE '%MENOR PRECO GLOBAL%' "
                                                  "AND COALESCE(CL.ESPECIETCE, '2') = '1' AND CF.VATOF > 0"),
                             QStringLiteral("3, 4, 6, 5, 11"));
}

// Contador is raised but not reset, so records the caller counted earlier stay in the total. The
// two fields peculiar to record 50 are filled after Valores has built the common ones and before
// the line is formatted.
void Gravar_Registros50(TModuloGerador& dm, const QString& sql, TClientDataSet& cds, TRegraResponsavel regra,
                        const TTabela& tabela)
{
    dm.Abrir_Consulta(sql, cds, dm.Valores_Licitacoes_Mes());
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    for (cds.First(); !cds.Eof(); cds.Next()) {
        Listas(dm).listaItensRemessa << campo(cds, "CADPRO");
        Fornecedor(dm, cds);
        TValores v = Valores(dm, "50", cds, regra);
        Verificar_Tipo_Documento(dm, cds);
        v.desoneracao = campo(cds, "INDIDESONERAFOLHA");
        v.valorGlobal = Valor(cds, "VATOF", 2);
        dm.Gravar_Linha(Formata_Registro(tabela, v), true);
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
    }
}

} // namespace Homologados
