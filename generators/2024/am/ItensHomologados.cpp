// What the 2024 judgement and ratification files write alike (see the
// header).
// Unlike 2025: the files go in the monthly package, their processes those
// of the month rule (ratified in the month, or sent or rectified in it),
// the contest (CONCURSO) left out; no submission control, registration
// type, consortium rule or judgement minutes; the process's dates are
// record 40 and the works' global prices record 50 (2025 the other way
// round), and the ratification has no responsibles' record (2025's 60).
#include "generators/2024/am/ItensHomologados.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"

namespace ItensHomologados_2024_ {

using CamposCds::campo;
using RegistrosEdital::Valor;

// Starts without WHERE or AND, so the caller writes that word first and may append further AND
// conditions. The base clause names CL, MA and ML: a FROM that uses this text must join all three
// aliases, hence kModalidade in each selection.
QString Condicoes()
{
    return QStringLiteral(" CL.EMPRESA = :EMPRESA AND") + TdmGERA2024::SQL_Licitacoes_Mes() + QStringLiteral("AND")
           + TdmGERA2024::SQL_Modalidades_Licitacao() + TModuloGerador::SQL_Da_Base({"CL", "MA", "ML"});
}

// The year's own selection: the newer years send the ratification in other
// records (dates in 50, works in 40), so no month of theirs reads alike.
QString Itens(const QString& juncoes)
{
    const auto base = [](std::initializer_list<const char*> aliases) { return TModuloGerador::SQL_Da_Base(aliases); };
    // `juncoes` lands after CADLIC and the modality and before PROLIC: it may refer to CP, CE, CD,
    // CPL and CL, but not to P or DF. It is glued to the next JOIN with no separator, so it must
    // end in a blank. DF's base clause belongs to its LEFT JOIN; in the WHERE it would drop the
    // rows without a supplier record. SUBEM_ORIGEM wins over SUBEM: origin 1 with SUBEM 3 is kept,
    // origin 2 with SUBEM 1 is left out.
    return QStringLiteral(" FROM CADPRO CP JOIN CADEST CE ON CE.PK_CADEST = CP.FK_CADEST "
                          "JOIN CADPROLIC_DETALHE CD ON CD.PK_CADPROLIC_DETALHE = CP.FK_CADPROLIC_DETALHE "
                          "JOIN CADPROLIC CPL ON CPL.PK_CADPROLIC = CD.FK_CADPROLIC "
                          "JOIN CADLIC CL ON CL.PK_CADLIC = CPL.FK_CADLIC ")
           + QLatin1String(RegistrosEdital::kModalidade) + juncoes
           + QStringLiteral("JOIN PROLIC P ON P.PK_PROLIC = CP.FK_PROLIC "
                            "LEFT JOIN DESFOR DF ON DF.PK_DESFOR = P.FK_DESFOR ")
           + base({"DF"}) + QStringLiteral(" WHERE COALESCE(CP.SUBEM_ORIGEM, CP.SUBEM) = 1 AND ") + Condicoes()
           + base({"CP", "CE", "CD", "CPL", "P"});
}

// The final proposal of an item of CADPRO CP.
const char* const kFinal = "JOIN CADPRO_FINAL CF ON CF.PK_CADPRO_FINAL = CP.FK_CADPRO_FINAL ";

// Yields sixteen columns and ends in a comma, so the caller's own start at 17. The selections
// group and order by position (2 process key, 7 batch, 8 item, 13 supplier, 15 document), so a
// column added or moved here means renumbering all of them.
QString Colunas(const char* registro, const char* lote, bool soSemLote, const char* documento)
{
    // Null instead of the expression when the row has a batch. Applied to both CODITEM and CADPRO:
    // were one of them left, the rows of a batch would still differ and DISTINCT could not fold
    // them.
    const auto semLote = [&](const QString& expressao) {
        return soSemLote ? QStringLiteral("CASE WHEN CPL.LOTELIC IS NULL THEN %1 END").arg(expressao) : expressao;
    };
    // The arg with several strings replaces all markers in one pass, so a percent sign inside an
    // inserted expression is not taken for a marker.
    return QStringLiteral("'%1' AS TIPOREGISTRO, CL.PK_CADLIC, CL.DB, CL.NUMLIC, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, %2 AS NROLOTE, %3 AS CODITEM, ")
               .arg(QLatin1String(registro), QLatin1String(lote), semLote(QLatin1String(RegistrosEdital::kCodItem)))
           + QStringLiteral("%1 AS CADPRO, CL.PROCLIC AS NROPROCESSO_KWIM, CL.ORGAO_TCE AS ORGAORESP, "
                            "CL.UNIDADE_TCE AS UNIDRESP, CP.CODIF, %2 AS TIPODOCUMENTO, %3 AS NRODOCUMENTO, "
                            "EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, ")
                 .arg(semLote(QStringLiteral("CE.CADPRO")), QLatin1String(RegistrosEdital::kTipoDocumento),
                      QLatin1String(documento ? documento : RegistrosEdital::kDocumento));
}

// The first match wins: a public call that is also a price registration is '3', and a text with
// both MAIOR DESCONTO and MENOR PRECO GLOBAL is '1'. A null ESPECIETCE counts as '2', so a lowest
// global price without it gives '3', not '4'. Selecao50 repeats the test for '4' in its own words;
// change both together. The header's extern declaration gives this constant its external linkage.
const char* const kCriterio = "CASE WHEN CL.CHAMADAPUB = 'S' THEN '3' WHEN CL.REGISTROPRECO = 'S' THEN '2' "
                              "ELSE '1' END AS NATUREZAPROCEDIMENTO, "
                              "CASE WHEN CL.DISCR7 LIKE '%MAIOR DESCONTO%' THEN '1' "
                              "WHEN CL.DISCR7 LIKE '%MENOR ACRESCIMO%' THEN '2' "
                              "WHEN CL.DISCR7 LIKE '%MENOR PRECO GLOBAL%' AND COALESCE(CL.ESPECIETCE, '2') = '1' "
                              "THEN '4' ELSE '3' END AS CRITERIOADJUDICACAO";

// Reads the row by column name, so each selection that feeds Valores must supply ORGAORESP,
// UNIDRESP and EXERCICIOHOMOLOGACAO.
TModuloGerador::TResponsavelEdital Responsavel(const TdmGERA2024& dm, TClientDataSet& cds)
{
    return dm.Responsavel_Homologacao(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"),
                                      campo(cds, "EXERCICIOHOMOLOGACAO"));
}

RegistrosEdital::TValoresItem Valores(const TdmGERA2024& dm, const char* registro, TClientDataSet& cds)
{
    return RegistrosEdital::Valores_Item(registro, QString(), Responsavel(dm, cds), cds);
}

// Positions 1 to 19 are the sixteen common columns, the price (17), the nature (18) and the
// criterion (19); only the sum stays out of the grouping. Two rows of one item and supplier at
// price 10, with quantities 3 and 2, become one row of 5, while a row at price 11 remains apart.
// `condicao` follows the WHERE and must begin with AND.
QString Selecao10(const char* preco, const QString& juncoes, const char* condicao)
{
    return QStringLiteral("SELECT ") + Colunas("10", RegistrosEdital::kLote)
           + QStringLiteral("CP.VAUN1 AS %1, ").arg(QLatin1String(preco)) + QLatin1String(kCriterio)
           + QStringLiteral(", SUM(CP.QUAN1) AS QUANTIDADE") + Itens(juncoes) + QLatin1String(condicao)
           + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19 "
                            "ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 13, 17");
}

// Works on the current row of CdsAux, and `preco` must be the alias given to Selecao10. Counting,
// moving on and citing the supplier are left to the caller.
void Registro10(TdmGERA2024& dm, const RegistrosEdital::TTabelaItem& tabela, const char* preco)
{
    TClientDataSet& cds = dm.CdsAux;
    dm.listaItensRemessa << campo(cds, "CADPRO");
    RegistrosEdital::TValoresItem v = Valores(dm, "10", cds);
    RegistrosEdital::Verificar_Tipo_Documento(dm, cds);
    // The 4 goes with the VL4 type of price and quantity in both files' tables; the percentages
    // and global totals use 2 with VL.
    v.preco = Valor(cds, preco, 4);
    v.quantidade = Valor(cds, "QUANTIDADE", 4);
    dm.Gravar_Linha(Formata_Registro(tabela, v), true);
}

void Terminar(TdmGERA2024& dm)
{
    // Contador sums the lines of all records, so the empty-file line is written only if none of
    // them wrote any.
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    for (TClientDataSet* cds : {&dm.CdsAux1, &dm.CdsAux2, &dm.CdsAux3, &dm.CdsAux4})
        cds->Close();
}

// `registro` receives no dataset: it must read the same one passed as `cds`, and must leave moving
// and counting to this loop. With no rows it is not called and the count stays as it was.
void Gravar_Por_Linha(TdmGERA2024& dm, const QString& sql, TClientDataSet& cds, const TModuloGerador::TValores& valores,
                      const std::function<void(TdmGERA2024&)>& registro)
{
    dm.Abrir_Consulta(sql, cds, valores);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    for (cds.First(); !cds.Eof(); cds.Next()) {
        registro(dm);
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
    }
}

namespace Selecoes_2024_ {

// The product of an item without a batch: a batch is priced whole.
QString Selecao20(const char* condicao)
{
    // Five items of one batch with the same supplier and discount come out as a single row, since
    // their item and product are null; loose items keep a row each. The conditions ride in the ON
    // of the join to CADPRO_FINAL, which for an inner join filters just as the WHERE would.
    return QStringLiteral("SELECT DISTINCT ") + Colunas("20", RegistrosEdital::kLote, true)
           + QStringLiteral("CF.PERCF")
           + Itens(QLatin1String(kFinal) + TModuloGerador::SQL_Da_Base({"CF"})
                   + QStringLiteral(" AND CL.DISCR7 LIKE '%MAIOR DESCONTO%' ") + QLatin1String(condicao))
           + QStringLiteral(" ORDER BY 2, 3, 4, 5, 6, 14, 15, 7, 8");
}

// By exercise, process number and item; then batch and supplier.
QString Selecao50(const char* valor)
{
    // The batch is characters 5 to 8 of LOTELIC: '00010002' gives '0002'. The alias VATOF holds
    // whatever `valor` names, but the filter tests the column CF.VATOF, so a total taken from
    // CP.VATO1 is still sent only when the final one is above zero.
    return QStringLiteral("SELECT DISTINCT ")
           + Colunas("50", "SUBSTRING(CPL.LOTELIC FROM 5 FOR 4)", false,
                     "CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.AUDESP_NUMERO "
                     "ELSE CAST(DF.CODIF AS VARCHAR(20)) END")
           + QStringLiteral("'2' AS INDIDESONERAFOLHA, %1 AS VATOF").arg(QLatin1String(valor))
           + Itens(QLatin1String(kFinal) + TModuloGerador::SQL_Da_Base({"CF"})
                   + QStringLiteral(" AND CL.DISCR7 LIKE '%MENOR PRECO GLOBAL%' "
                                    "AND COALESCE(CL.ESPECIETCE, '2') = '1' AND CF.VATOF > 0 "))
           + QStringLiteral(" ORDER BY 5, 6, 8, 7, 15, 13");
}

} // namespace Selecoes_2024_

void Gravar_Descontos(TdmGERA2024& dm, const TModuloGerador::TValores& valores, const TDescontos& regras,
                      const RegistrosEdital::TTabelaItem& tabela)
{
    // A dataset apart from CdsAux, which the callers use for record 10; Terminar closes it.
    TClientDataSet& cds = dm.CdsAux1;
    dm.Abrir_Consulta(Selecoes_2024_::Selecao20(regras.condicao), cds, valores);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    for (cds.First(); !cds.Eof(); cds.Next()) {
        if (regras.comItem)
            dm.listaItensRemessa << campo(cds, "CADPRO");
        dm.Adicionar_Fornecedor_Remessa(campo(cds, "CODIF"));
        RegistrosEdital::TValoresItem v = Valores(dm, "20", cds);
        // Runs for each discount row whatever the rules say; only the document type check depends
        // on `comDocumento`.
        RegistrosEdital::Verificar_Registro_20(dm, cds);
        if (regras.comDocumento)
            RegistrosEdital::Verificar_Tipo_Documento(dm, cds);
        v.percentual = Valor(cds, "PERCF", 2);
        dm.Gravar_Linha(Formata_Registro(tabela, v), true);
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
    }
}

void Gravar_Reservado(TdmGERA2024& dm, const RegistrosEdital::TTabelaItem& tabela)
{
    TClientDataSet& cds = dm.CdsAux2;
    // Takes no parameters. Without a company of code 0 the loop does not run: no line, no log
    // entry and nothing counted.
    dm.Abrir_Consulta(QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA = 0"), cds);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    for (cds.First(); !cds.Eof(); cds.Next()) {
        for (const char* legenda :
             {"(30) EXERCÍCIO EM QUE FOI INSTAURADO O PROCEDIMENTO DE LICITAÇÃO", "(30) NÚMERO DO PROCESSO LICITATÓRIO",
              "(30) TIPO DO DOCUMENTO", "(30) NÚMERO DO DOCUMENTO", "(30) CÓDIGO DO ITEM"})
            dm.Gravar_Log({QString::fromUtf8(legenda), QStringLiteral("NÃO INFORMADO."), QString(), false});
        // Members not named here keep their defaults; the percentage is a formatted zero rather
        // than a blank.
        dm.Gravar_Linha(Formata_Registro(tabela, {.registro = QStringLiteral("30"), .percentual = Formata_Valor(0.0, 2)}),
                        true);
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
    }
}

void Gravar_Globais(TdmGERA2024& dm, const TModuloGerador::TValores& valores, const char* valor,
                    const RegistrosEdital::TTabelaItem& tabela)
{
    // The lambda may hold `tabela` by reference because it is called before Gravar_Por_Linha
    // returns. It reads CdsAux4 directly, so the dataset passed here and the one inside must
    // remain the same.
    Gravar_Por_Linha(dm, Selecoes_2024_::Selecao50(valor), dm.CdsAux4, valores, [&tabela](TdmGERA2024& m) {
        TClientDataSet& cds = m.CdsAux4;
        m.listaItensRemessa << campo(cds, "CADPRO");
        m.Adicionar_Fornecedor_Remessa(campo(cds, "CODIF"));
        RegistrosEdital::TValoresItem v = Valores(m, "50", cds);
        RegistrosEdital::Verificar_Tipo_Documento(m, cds);
        // A constant: Selecao50 gives '2' on every row.
        v.desoneracao = campo(cds, "INDIDESONERAFOLHA");
        v.valorGlobal = Valor(cds, "VATOF", 2);
        m.Gravar_Linha(Formata_Registro(tabela, v), true);
    });
}

} // namespace ItensHomologados_2024_
