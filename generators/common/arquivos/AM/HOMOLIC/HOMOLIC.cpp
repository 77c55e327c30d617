// The winning lines of a process are summed per supplier and price; a
// supplier's contract in the process is one of them, however many it
// signed, so that a line is sent once.
#include "generators/common/arquivos/AM/HOMOLIC/HOMOLIC.h"

#include "generators/common/arquivos/AM/HOMOLIC/Homologacao12.h"
#include "generators/common/arquivos/AM/RegistrosHomologados.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TListasRemessa.h"

namespace HOMOLIC_AM_ {

namespace H = Homologados;
using CamposCds::campo;
using TValores = H::TValores;

// Sums the quantity over sixteen grouped columns given by position: the thirteen of
// Colunas_Licitacao12, then price, contract flag and contract. A column added there shifts the
// numbers here and in ORDER BY. Quantities 3 and 2 of one item at the same supplier and price
// become one row of 5; another price makes another row.
QString Selecao10(const QString& condicoes)
{
    // The contracts are reduced to the highest code per process and supplier before the join;
    // joined directly, two contracts would split the line in two. They are matched by
    // LIC.NLICITACAO, not by NUMLIC, and the left join leaves CONTRATO null where there is none.
    return QStringLiteral("SELECT ") + Escritores::Colunas_Licitacao12(ItensLicitacao::kCodItem, false, "CP.CODIF")
           + QStringLiteral("CP.VAUN1 AS VLHOMOLOGACAO, CL.GERA_CONTRATO_TCE, CON.CODIGO AS CONTRATO, "
                            "SUM(CP.QUAN1) AS QUANTIDADE")
           + Escritores::Itens_Licitacao12(QStringLiteral("JOIN CADLICITACAO LIC ON LIC.NUMLIC = CL.NUMLIC")
                                               + TModuloGerador::SQL_Da_Base({"LIC"})
                                               + QStringLiteral(" LEFT JOIN (SELECT C.NUMLIC, C.CODIF, MAX(C.CODIGO) AS CODIGO "
                                                                "FROM CONTRATOS C WHERE C.NUMLIC IS NOT NULL")
                                               + TModuloGerador::SQL_Da_Base({"C"})
                                               + QStringLiteral(" GROUP BY 1, 2) CON ON CON.NUMLIC = LIC.NLICITACAO "
                                                                "AND CON.CODIF = CP.CODIF "),
                                           condicoes)
           + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 "
                            "ORDER BY 1, 2, 3, 4, 5, 12, 14");
}

// The processes of the month with a procurement record; a price
// registration ('2') is adjudicated with each purchase.
QString Selecao40(const QString& condicoes)
{
    // A REGISTROPRECO other than 'S', null included, gives '1'. Registros40 relies on this column
    // to choose whether the adjudication date is sent.
    return QStringLiteral("SELECT DISTINCT CL.NUMLIC, CL.PROCLIC, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                          "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, CL.DTHOM AS DTHOMOLOGACAO, "
                          "CL.DTADJ AS DTADJUDICACAO, EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, "
                          "CASE WHEN CL.REGISTROPRECO = 'S' THEN '2' ELSE '1' END AS NATUREZAPROCEDIMENTO "
                          "FROM CADLICITACAO LIC JOIN CADLIC CL ON CL.NUMLIC = LIC.NUMLIC WHERE")
           + condicoes + TModuloGerador::SQL_Da_Base({"LIC"}) + QStringLiteral(" ORDER BY 3, 4, 1");
}

void Registros10(TModuloGerador& dm, const QString& condicoes)
{
    TClientDataSet& cds = dm.CdsAux;
    dm.Abrir_Consulta(Selecao10(condicoes), cds, dm.Valores_Licitacoes_Mes());
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    while (!cds.Eof()) {
        // The item's key is present on each row, because Selecao10 asks for it even within a lote.
        H::Listas(dm).listaItensRemessa << campo(cds, "CADPRO");
        H::Fornecedor(dm, cds);
        TValores v = H::Valores(dm, "10", cds, H::Ambos_Qualquer_Ano);
        v.quantidade = H::Valor(cds, "QUANTIDADE", 4);
        v.preco = H::Valor(cds, "VLHOMOLOGACAO", 4);
        // Only a process flagged '1' needs a contract. A missing one is logged and the record is
        // still written and counted.
        if (campo(cds, "GERA_CONTRATO_TCE").trimmed() == QLatin1String("1")
            && campo(cds, "CONTRATO").trimmed().isEmpty())
            dm.Gravar_Log({QStringLiteral("CONTRATO"), QStringLiteral("NÃO INFORMADO."),
                           QStringLiteral("INFORMAR CONTRATO PARA O FORNECEDOR: CÓDIGO ") + campo(cds, "CODIF")
                               + QStringLiteral(" DOCUMENTO: ") + campo(cds, "NRODOCUMENTO")
                               + QStringLiteral(" DO PROCESSO LICITATÓRIO: ") + campo(cds, "PROCLIC"),
                           true});
        dm.Gravar_Linha(Formata_Registro(H::Homologacao10_12(), v), true);
        ++dm.Contador;
        // Moves CdsAux on, which is why this loop has no Next(); the other two record loops run
        // over other datasets and advance them themselves.
        dm.Proximo_Registro();
    }
}

void Registros20(TModuloGerador& dm, const QString& condicoes)
{
    TClientDataSet& cds = dm.CdsAux1;
    // No extra condition is passed, so the discount rows depend on the month's conditions and the
    // text in DISCR7 alone.
    dm.Abrir_Consulta(Escritores::Descontos_Licitacao12(ItensLicitacao::kCodItem, "", condicoes), cds,
                      dm.Valores_Licitacoes_Mes());
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    for (cds.First(); !cds.Eof(); cds.Next()) {
        H::Fornecedor(dm, cds);
        TValores v = H::Valores(dm, "20", cds, H::Ambos_Qualquer_Ano);
        H::Verificar_Registro_20(dm, cds);
        v.percentual = H::Valor(cds, "PERCF", 2);
        dm.Gravar_Linha(Formata_Registro(H::Desconto20_12(), v), true);
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
    }
}

void Registros40(TModuloGerador& dm, const QString& condicoes)
{
    TClientDataSet& cds = dm.CdsAux3;
    dm.Abrir_Consulta(Selecao40(condicoes), cds, dm.Valores_Licitacoes_Mes());
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    for (cds.First(); !cds.Eof(); cds.Next()) {
        TValores v = H::Valores(dm, "40", cds, H::Ambos_Qualquer_Ano);
        v.data = CamposCds::data(cds, "DTHOMOLOGACAO");
        // A price registration leaves the adjudication date empty, although the process may have
        // one stored.
        if (campo(cds, "NATUREZAPROCEDIMENTO").trimmed() != QLatin1String("2"))
            v.dataAdjudicacao = CamposCds::data(cds, "DTADJUDICACAO");
        dm.Gravar_Linha(Formata_Registro(H::Homologacao40_12(), v), true);
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
    }
}

} // namespace HOMOLIC_AM_

QString Escritores::Competitivas_Do_Mes12()
{
    // A process enters by its ratification in month :MES of the exercise in CADCLI, or by a
    // sending date within the period. One ratified in March and sent in May is therefore chosen in
    // both months, if the period covers May. DTHOM is required on either path. The parentheses
    // around each OR group keep it from overriding the company and COMP conditions, and a modality
    // mentioning DISPENSA is left out even when its text starts with an accepted one.
    return QStringLiteral(" CL.EMPRESA = :EMPRESA AND CL.COMP = '3' AND CL.DTHOM IS NOT NULL "
                          "AND ((EXTRACT(MONTH FROM CL.DTHOM) = :MES "
                          "AND EXTRACT(YEAR FROM CL.DTHOM) IN (SELECT MEXER FROM CADCLI)) "
                          "OR CL.DTENVIO_TCE BETWEEN :INICIO AND :FIM) "
                          "AND (CL.LICIT LIKE 'MAT / SERV%' OR CL.LICIT LIKE 'OBRA%' OR CL.LICIT LIKE 'LEIL%' "
                          "OR CL.LICIT LIKE 'PREGÃO%') AND CL.LICIT NOT LIKE '%DISPENSA%' ")
           + TModuloGerador::SQL_Da_Base({"CL"});
}

QString Escritores::Itens_Licitacao12(const QString& juncoes, const QString& condicoes)
{
    // `juncoes` stands before the join of DESFOR, so it can use CP, CL, CE, CD and CPL but not DF,
    // and must end in a space. DF's base condition sits in its ON clause, so a line without a
    // supplier row is kept. CL is not among the aliases at the end: `condicoes` has to bring its
    // base condition, as Competitivas_Do_Mes12 does.
    return QStringLiteral(" FROM CADPRO CP JOIN CADLIC CL ON CL.NUMLIC = CP.NUMLIC "
                          "JOIN CADEST CE ON CE.CADPRO = CP.CADPRO "
                          "JOIN CADPROLIC_DETALHE CD ON CD.NUMLIC = CP.NUMLIC AND CD.ITEM = CP.ITEM "
                          "AND CD.CADPRO = CP.CADPRO "
                          "JOIN CADPROLIC CPL ON CPL.NUMLIC = CD.NUMLIC AND CPL.ITEM = CD.ITEM_CADPROLIC ")
           + juncoes + QStringLiteral("LEFT JOIN DESFOR DF ON DF.CODIF = CP.CODIF")
           + TModuloGerador::SQL_Da_Base({"DF"}) + QStringLiteral(" WHERE CP.SUBEM = 1 AND") + condicoes
           + TModuloGerador::SQL_Da_Base({"CP", "CE", "CD", "CPL"});
}

QString Escritores::Colunas_Licitacao12(const char* codItem, bool soSemLote, const char* codif)
{
    // With soSemLote, an item inside a lote gets a null code and key. Its rows then look alike,
    // and DISTINCT in Descontos_Licitacao12 folds a lote of three items with one discount into one
    // row.
    const auto semLote = [&](const QString& expressao) {
        return soSemLote ? QStringLiteral("CASE WHEN CPL.LOTELIC IS NULL THEN %1 END").arg(expressao) : expressao;
    };
    // Thirteen columns whose positions the callers use in GROUP BY and ORDER BY, ending in a comma
    // so that the caller must add its own. The lote is characters 5 to 8 of LOTELIC: '00010007'
    // gives '0007'. Each arg() applies to its own literal, so %1 starts anew in the second. A line
    // without a supplier row falls to kind 3 with a null document.
    return QStringLiteral("CL.NUMLIC, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                          "SUBSTRING(CPL.LOTELIC FROM 5 FOR 4) AS NROLOTE, %1 AS CODITEM, %2 AS CADPRO, ")
               .arg(semLote(QLatin1String(codItem)), semLote(QStringLiteral("CE.CADPRO")))
           + QStringLiteral("CL.PROCLIC, CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, %1 AS CODIF, "
                            "CASE DF.CODTIP WHEN '02' THEN 1 WHEN '01' THEN 2 ELSE 3 END AS TIPODOCUMENTO, "
                            "CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.INSMF ELSE CAST(DF.CODIF AS VARCHAR(20)) END "
                            "AS NRODOCUMENTO, EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, ")
                 .arg(QLatin1String(codif));
}

// A lote's items are one row of the lote.
QString Escritores::Descontos_Licitacao12(const char* codItem, const char* condicao, const QString& condicoes)
{
    // The final result is joined by session, item and SUBEM, and a line without one keeps its row
    // with a null PERCF. Items of a lote with different discounts stay separate rows. `condicao`
    // follows the WHERE text directly, so unless empty it must begin with its own AND.
    return QStringLiteral("SELECT DISTINCT ") + Colunas_Licitacao12(codItem, true, "DF.CODIF")
           + QStringLiteral("CF.PERCF")
           + Itens_Licitacao12(QStringLiteral("LEFT JOIN CADPRO_FINAL CF ON CF.NUMLIC = CP.NUMLIC "
                                              "AND CF.ULT_SESSAO = CP.ULT_SESSAO AND CF.ITEMP = CP.ITEMP "
                                              "AND CF.SUBEM = CP.SUBEM")
                                   + TModuloGerador::SQL_Da_Base({"CF"}) + QStringLiteral(" "),
                               condicoes)
           + QLatin1String(condicao)
           + QStringLiteral(" AND CL.DISCR7 LIKE '%MAIOR DESCONTO%' ORDER BY 1, 2, 3, 11, 12, 4, 5");
}

std::vector<TTabelaRegistro> Escritores::Tabelas_AM_HOMOLIC_Processo12()
{
    namespace H = Homologados;
    // The same tables the writers format with, so the description follows any change to the
    // layout.
    return Descrever<H::TValores>(QStringLiteral("HOMOLIC"), {{"10", &H::Homologacao10_12()},
                                                              {"20", &H::Desconto20_12()},
                                                              {"40", &H::Homologacao40_12()}});
}

void Escritores::GeraAM_HOMOLIC_Processo12(TModuloGerador& dm, TCondicoesLicitacao condicoes)
{
    using namespace HOMOLIC_AM_;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    // Built once, so that the three kinds of record select their processes by the same conditions.
    const QString doMes = condicoes();
    Registros10(dm, doMes);
    Registros20(dm, doMes);
    Registros40(dm, doMes);
    // Comes after the last record has been written and counted, while the file is still open.
    H::Terminar(dm);
    dm.Fechar_Arquivo();
}
