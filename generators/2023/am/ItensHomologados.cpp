// What the 2023 judgement and homologation files write alike (see the
// header).
// Unlike 2024: the processes by their own modality text (LICIT), not the
// modality register; no reserved record 30; JULGLIC's discounts (20) and
// global prices (50) from the bid line itself (SUBEM), not its original.
#include "generators/2023/am/ItensHomologados.h"

#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

namespace ItensHomologados_2023_ {

using CamposCds::campo;

// The first matching WHEN decides, so a public call with price registration is '3', and a text
// holding both MAIOR DESCONTO and MENOR PRECO GLOBAL gets criterion '1'. Criterion '4' also needs
// ESPECIETCE '1'; a null one counts as '2' and falls to '3'. The fragment yields two columns and
// needs the alias CL.
const char* const kCriterio = "CASE WHEN CL.CHAMADAPUB = 'S' THEN '3' WHEN CL.REGISTROPRECO = 'S' THEN '2' "
                              "ELSE '1' END AS NATUREZAPROCEDIMENTO, "
                              "CASE WHEN CL.DISCR7 LIKE '%MAIOR DESCONTO%' THEN '1' "
                              "WHEN CL.DISCR7 LIKE '%MENOR ACRESCIMO%' THEN '2' "
                              "WHEN CL.DISCR7 LIKE '%MENOR PRECO GLOBAL%' AND COALESCE(CL.ESPECIETCE, '2') = '1' "
                              "THEN '4' ELSE '3' END AS CRITERIOADJUDICACAO";
// The line filters for Itens. They differ when SUBEM_ORIGEM is set: a line with SUBEM 2 and origin
// 1 passes kLanceOriginal but not kLance, and one with SUBEM 1 and origin 2 the reverse.
const char* const kLance = "CP.SUBEM = 1";
const char* const kLanceOriginal = "COALESCE(CP.SUBEM_ORIGEM, CP.SUBEM) = 1";
// The choices for the documento argument of Colunas; both read DF, which Itens joins.
const char* const kInscricao = "DF.INSMF";
const char* const kAudesp = "DF.AUDESP_NUMERO";

// percDesconto is the one column Registro 20 adds to the process, supplier and item columns; its
// writer must set percentual, as Valores is shared with other records.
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

// Registro50 fills desoneracao and valorGlobal for the last two columns.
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

// Starts with a space and carries no WHERE or AND of its own, so the caller supplies one. It uses
// the parameter :EMPRESA, so a query built on it is opened with Valores_Licitacoes_Mes.
QString Condicoes()
{
    return QStringLiteral(" CL.EMPRESA = :EMPRESA AND") + TModuloEdital::SQL_Licitacoes_Mes() + QStringLiteral("AND")
           + TdmGera2023::SQL_Modalidades_Licitacao() + TModuloGerador::SQL_Da_Base({"CL"});
}

// Builds the statement from FROM to the end of the WHERE, so callers can go on with AND, GROUP BY
// or ORDER BY. The extra joins land before PROLIC and DESFOR: they may refer to CP, CE, CD, CPL
// and CL, but not to P or DF, and must end in a space because JOIN follows directly.
QString Itens(const QString& juncoes, const char* subitem)
{
    // SQL_Da_Base for DF stays in the ON clause of the LEFT JOIN: a condition on DF in the WHERE
    // would drop the lines without a supplier row, which the outer join keeps with null DF
    // columns.
    return QStringLiteral(" FROM CADPRO CP JOIN CADEST CE ON CE.PK_CADEST = CP.FK_CADEST "
                          "JOIN CADPROLIC_DETALHE CD ON CD.PK_CADPROLIC_DETALHE = CP.FK_CADPROLIC_DETALHE "
                          "JOIN CADPROLIC CPL ON CPL.PK_CADPROLIC = CD.FK_CADPROLIC "
                          "JOIN CADLIC CL ON CL.PK_CADLIC = CPL.FK_CADLIC ")
           + juncoes
           + QStringLiteral("JOIN PROLIC P ON P.PK_PROLIC = CP.FK_PROLIC "
                            "LEFT JOIN DESFOR DF ON DF.PK_DESFOR = P.FK_DESFOR")
           + TModuloGerador::SQL_Da_Base({"DF"}) + QStringLiteral(" WHERE ") + QLatin1String(subitem)
           + QStringLiteral(" AND") + Condicoes() + TModuloGerador::SQL_Da_Base({"CP", "CE", "CD", "CPL", "P"});
}

// Gives the 16 leading columns, and the queries' GROUP BY and ORDER BY rely on their positions. It
// ends in a comma, so the caller must add at least one column. With soSemLote, CODITEM and CADPRO
// are null for a row in a lot.
QString Colunas(const char* registro, const char* codif, const char* documento, bool soSemLote)
{
    const auto semLote = [&](const QString& expressao) {
        return soSemLote ? QStringLiteral("CASE WHEN CPL.LOTELIC IS NULL THEN %1 END").arg(expressao) : expressao;
    };
    // The lot is characters 5 to 8 of LOTELIC, so '00010023' gives '0023'. CODTIP '02' becomes
    // type 1, '01' type 2 and '03' type 3, and others null; outside '01' and '02' the document is
    // the DF code as text. Each literal resolves its own %1 before the two are joined, so their
    // numbers do not clash.
    return QStringLiteral("'%1' AS TIPOREGISTRO, CL.PK_CADLIC, CL.DB, CL.NUMLIC, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                          "SUBSTRING(CPL.LOTELIC FROM 5 FOR 4) AS NROLOTE, %2 AS CODITEM, %3 AS CADPRO, ")
               .arg(QLatin1String(registro), semLote(QLatin1String(RegistrosEdital::kCodItem)),
                    semLote(QStringLiteral("CE.CADPRO")))
           + QStringLiteral("CL.PROCLIC, CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, %1 AS CODIF, "
                            "CASE DF.CODTIP WHEN '02' THEN 1 WHEN '01' THEN 2 WHEN '03' THEN 3 END AS TIPODOCUMENTO, "
                            "CASE WHEN DF.CODTIP IN ('02', '01') THEN %2 ELSE CAST(DF.CODIF AS VARCHAR(20)) END "
                            "AS NRODOCUMENTO, EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, ")
                 .arg(QLatin1String(codif), QLatin1String(documento));
}

// The responsible body is looked up by the year of homologation, not that of the process: one from
// 2022 homologated in 2023 is looked up under 2023. The query must therefore return ORGAORESP,
// UNIDRESP and EXERCICIOHOMOLOGACAO.
TValores Valores(const TdmGera2023& dm, const char* registro, TClientDataSet& cds)
{
    return RegistrosEdital::Valores_Item(registro, QString(),
                                         dm.Responsavel_Homologacao(campo(cds, "ORGAORESP"),
                                                                       campo(cds, "UNIDRESP"),
                                                                       campo(cds, "EXERCICIOHOMOLOGACAO")),
                                         cds);
}

void Fornecedor(TdmGera2023& dm, TClientDataSet& cds)
{
    // An empty code is no person the persons file could describe.
    const QString codif = campo(cds, "CODIF");
    // Record 40 does not come through here, as its query has no CODIF column.
    if (!Texto_Em_Branco(codif))
        dm.Adicionar_Fornecedor_Remessa(codif);
}

// Opens the query on cds and hands each row to registro with the given layout. The callback must
// neither move cds nor add to Contador, since the loop does both.
void Gravar_Por_Linha(TdmGera2023& dm, const QString& sql, TClientDataSet& cds,
                      void (*registro)(TdmGera2023&, TClientDataSet&, const TTabela&), const TTabela& tabela)
{
    dm.Abrir_Consulta(sql, cds, dm.Valores_Licitacoes_Mes());
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    for (cds.First(); !cds.Eof(); cds.Next()) {
        registro(dm, cds, tabela);
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
    }
}

// DISTINCT with soSemLote brings a lot down to one row per supplier and discount: three items of a
// lot at 12 percent give one row, while three items without a lot stay three. CADPRO has to be
// null there as well, or it would keep the rows apart.
QString Selecao20(const char* subitem, const char* condicao)
{
    return QStringLiteral("SELECT DISTINCT ") + Colunas("20", "DF.CODIF", kInscricao, true)
           + QStringLiteral("CF.PERCF")
           + Itens(QStringLiteral("JOIN CADPRO_FINAL CF ON CF.PK_CADPRO_FINAL = CP.FK_CADPRO_FINAL")
                       + TModuloGerador::SQL_Da_Base({"CF"}) + QStringLiteral(" "),
                   subitem)
           + QLatin1String(condicao)
           + QStringLiteral(" AND CL.DISCR7 LIKE '%MAIOR DESCONTO%' ORDER BY 2, 3, 4, 5, 6, 14, 15, 7, 8");
}

// The text and ESPECIETCE tests mirror criterion '4' of kCriterio, so a change to one needs the
// other. VATOF > 0 also drops null totals. The document here is kAudesp instead of kInscricao.
QString Selecao50(const char* subitem)
{
    return QStringLiteral("SELECT DISTINCT ") + Colunas("50", "DF.CODIF", kAudesp)
           + QStringLiteral("'2' AS INDIDESONERAFOLHA, CF.VATOF")
           + Itens(QStringLiteral("JOIN CADPRO_FINAL CF ON CF.PK_CADPRO_FINAL = CP.FK_CADPRO_FINAL")
                       + TModuloGerador::SQL_Da_Base({"CF"}) + QStringLiteral(" "),
                   subitem)
           + QStringLiteral(" AND CL.DISCR7 LIKE '%MENOR PRECO GLOBAL%' AND COALESCE(CL.ESPECIETCE, '2') = '1' "
                            "AND CF.VATOF > 0 ORDER BY 5, 6, 8, 7, 15, 13");
}

// Notes the item for the submission because the record 10 loop passes over global-price rows.
void Registro50(TdmGera2023& dm, TClientDataSet& cds, const TTabela& tabela)
{
    dm.listaItensRemessa << campo(cds, "CADPRO");
    Fornecedor(dm, cds);
    TValores v = Valores(dm, "50", cds);
    RegistrosEdital::Verificar_Tipo_Documento(dm, cds);
    v.desoneracao = campo(cds, "INDIDESONERAFOLHA");
    v.valorGlobal = RegistrosEdital::Valor(cds, "VATOF", 2);
    dm.Gravar_Linha(Formata_Registro(tabela, v), true);
}

// Expects Contador to have been set to zero before the first record and to cover all groups; one
// line of whichever record is enough to avoid the empty file.
void Terminar(TdmGera2023& dm)
{
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    // A query opened on another dataset has to be added to this list to be closed here.
    for (TClientDataSet* cds : {&dm.CdsAux, &dm.CdsAux1, &dm.CdsAux3, &dm.CdsAux4})
        cds->Close();
}

} // namespace ItensHomologados_2023_
