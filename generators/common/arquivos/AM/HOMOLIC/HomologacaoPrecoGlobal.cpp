/*
 * Writes the homologation file section by section, as the THomologacao of the year directs.
 * Escrever_Homologacao opens the file and runs 10, 20, the optional 30, 40 and 50 in that order.
 * Sections 10, 20 and 40 each open a query over the month's processes, turn every row they send
 * into a TValores and format it by the year's table, adding to the one counter in dm. The sections
 * work on separate datasets of dm.
 */
#include "generators/common/arquivos/AM/HOMOLIC/HomologacaoPrecoGlobal.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TListasRemessa.h"

namespace Homologados {

using CamposCds::campo;

// SUBEM_ORIGEM decides when it is filled, SUBEM otherwise: origin 1 with sub-item 3 passes, origin
// 2 with sub-item 1 does not, and a NULL origin with sub-item 1 passes.
const char* const kLanceOriginal = "COALESCE(CP.SUBEM_ORIGEM, CP.SUBEM) = 1";

// The homologated lines (of the bid by `subitem`) of the processes with a
// procurement record, summed per supplier and price; the supplier is the
// line's own, with a contract of its process when it has one (one per
// supplier, however many: the line is sent once).
QString Selecao_Homologados10(const char* subitem)
{
    // MAX keeps one contract per process and supplier: with contracts 7 and 9 both joined, the
    // line would fall into two groups and be sent twice. The LEFT JOIN keeps suppliers without a
    // contract, with CONTRATO NULL. GROUP BY and the order list count columns by position, so a
    // column added before QUANTIDADE must be reflected in both.
    return Com_Lote_Por_Lote(QStringLiteral("SELECT ") + Colunas("10", "CP.CODIF", kInscricao)
           + QStringLiteral("CP.VAUN1 AS VLHOMOLOGACAO, CL.GERA_CONTRATO_TCE, CON.CODIGO AS CONTRATO, ")
           + QLatin1String(kCriterio) + QStringLiteral(", SUM(CP.QUAN1) AS QUANTIDADE")
           + Itens(QStringLiteral("JOIN CADLICITACAO LIC ON LIC.NUMLIC = CL.NUMLIC")
                          + TModuloGerador::SQL_Da_Base({"LIC"})
                          + QStringLiteral(" LEFT JOIN (SELECT C.NUMLIC, C.CODIF, MAX(C.CODIGO) AS CODIGO "
                                           "FROM CONTRATOS C WHERE C.NUMLIC IS NOT NULL")
                          + TModuloGerador::SQL_Da_Base({"C"})
                          + QStringLiteral(" GROUP BY 1, 2) CON ON CON.NUMLIC = LIC.NLICITACAO "
                                           "AND CON.CODIF = CP.CODIF "),
                      subitem)
           + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19"),
                             QStringLiteral("2, 3, 4, 5, 6, 11, 13, 15"));
}

// The processes of the month with a procurement record, by year and number
// (the court reads no order).
QString Selecao_Homologados40()
{
    // The text of Condicoes comes right after WHERE, so it has to begin with a condition and not
    // with AND. NUMLIC, the last sort column, settles ties between processes of the same year and
    // number.
    return QStringLiteral("SELECT DISTINCT CL.NUMLIC, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                          "EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, "
                          "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, CL.DTHOM AS DTHOMOLOGACAO, "
                          "CL.DTADJ AS DTADJUDICACAO, CL.REGISTROPRECO "
                          "FROM CADLICITACAO LIC JOIN CADLIC CL ON CL.NUMLIC = LIC.NUMLIC WHERE")
           + Condicoes() + TModuloGerador::SQL_Da_Base({"LIC"}) + QStringLiteral(" ORDER BY 2, 3, 1");
}

void Homologado10(TModuloGerador& dm, const THomologacao& h, TClientDataSet& cds)
{
    // The item joins the list before any check, so a line that gets a log entry below is listed
    // too. Rows the caller holds back from record 10 don't reach this list here.
    Listas(dm).listaItensRemessa << campo(cds, "CADPRO");
    Fornecedor(dm, cds);
    TValores v = Valores(dm, "10", cds, h.regra);
    v.quantidade = Valor(cds, "QUANTIDADE", 4);
    v.preco = Valor(cds, "VLHOMOLOGACAO", 4);
    // The LEFT JOIN of the selection leaves CONTRATO empty when the supplier has no contract in
    // this process. That is logged only if the process is marked 1 for contracts, and the line is
    // still written.
    if (campo(cds, "GERA_CONTRATO_TCE").trimmed() == QLatin1String("1") && campo(cds, "CONTRATO").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("CONTRATO"), QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("INFORMAR CONTRATO PARA O FORNECEDOR: CÓDIGO ") + campo(cds, "CODIF")
                           + QStringLiteral(" DOCUMENTO: ") + campo(cds, "NRODOCUMENTO")
                           + QStringLiteral(" DO PROCESSO LICITATÓRIO: ") + campo(cds, "PROCLIC"),
                       true});
    Verificar_Tipo_Documento(dm, cds);
    dm.Gravar_Linha(Formata_Registro(*h.registro10, v), true);
    ++dm.Contador;
}

void Homologados20(TModuloGerador& dm, const THomologacao& h, TClientDataSet& cds)
{
    dm.Abrir_Consulta(Selecao20(h.lance, ""), cds, dm.Valores_Licitacoes_Mes());
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    // This loop moves its own dataset with First and Next, while the record 10 loop moves CdsAux
    // through dm.Proximo_Registro.
    for (cds.First(); !cds.Eof(); cds.Next()) {
        Fornecedor(dm, cds);
        TValores v = Valores(dm, "20", cds, h.regra);
        Verificar_Registro_20(dm, cds);
        Verificar_Tipo_Documento(dm, cds);
        v.percentual = Valor(cds, "PERCF", 2);
        dm.Gravar_Linha(Formata_Registro(*h.registro20, v), true);
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
    }
}

// A price registration is adjudicated with each purchase.
void Homologados40(TModuloGerador& dm, const THomologacao& h, TClientDataSet& cds)
{
    dm.Abrir_Consulta(Selecao_Homologados40(), cds, dm.Valores_Licitacoes_Mes());
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    for (cds.First(); !cds.Eof(); cds.Next()) {
        TValores v = Valores(dm, "40", cds, h.regra);
        v.data = CamposCds::data(cds, "DTHOMOLOGACAO");
        // With REGISTROPRECO at S the adjudication date keeps the initial value of TValores, even
        // if the row has a DTADJUDICACAO.
        if (campo(cds, "REGISTROPRECO").trimmed() != QLatin1String("S"))
            v.dataAdjudicacao = CamposCds::data(cds, "DTADJUDICACAO");
        dm.Gravar_Linha(Formata_Registro(*h.registro40, v), true);
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
    }
}

// The caller must set registro10, 20, 40 and 50, which are dereferenced here; only registro30 may
// stay null, and its section is then skipped.
void Escrever_Homologacao(TModuloGerador& dm, const THomologacao& h)
{
    if (!dm.Abrir_Arquivo())
        return;
    // A named local, so it lives until the function returns and spans the queries of all the
    // sections.
    const TModuloGerador::TBasesAnteriores bases(dm);
    TClientDataSet& CdsAux = dm.CdsAux;
    dm.Contador = 0;
    dm.Abrir_Consulta(Selecao_Homologados10(h.lance10), CdsAux, dm.Valores_Licitacoes_Mes());
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        // The lowest global price of a works process (a public call aside)
        // goes in 50 only.
        const bool global = campo(CdsAux, "NATUREZAPROCEDIMENTO").trimmed() != QLatin1String("3")
                            && campo(CdsAux, "CRITERIOADJUDICACAO").trimmed() == QLatin1String("4");
        // Criterion 4 with nature 1 is held back from record 10; criterion 4 with nature 3 is
        // written, as is any other criterion.
        if (!global)
            Homologado10(dm, h, CdsAux);
        // Runs for held-back rows too; otherwise the loop would stay on the same row forever.
        dm.Proximo_Registro();
    }
    Homologados20(dm, h, dm.CdsAux1);
    if (h.registro30)
        h.registro30(dm);
    Homologados40(dm, h, dm.CdsAux3);
    Gravar_Registros50(dm, Selecao50(h.lance), dm.CdsAux4, h.regra, *h.registro50);
    // Called after the last record and while the file is still open, so it must stay ahead of
    // Fechar_Arquivo.
    Terminar(dm);
    dm.Fechar_Arquivo();
}

} // namespace Homologados
