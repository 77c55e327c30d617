// 5.17 HOMOLIC: the homologation of the month's processes: the homologated
// items with their winners (10), the discounts (20), the homologation and
// adjudication dates (40) and the global prices of works (50).
// Unlike 2024: no reserved record 30 and no reserved-quota check; the
// modality by the process's own text; a foreign supplier's document is its
// code, the batch of any item in one.
#include "generators/2023/TdmGera2023.h"

#include "generators/2023/Registros2023.h"
#include "generators/2023/am/ItensHomologados.h"
#include "generators/common/modulo/CamposCds.h"

namespace HOMOLIC_2023_ {

namespace I = ItensHomologados_2023_;
using CamposCds::campo;

// registro10 sets quantidade and preco itself, after I::Valores has built the rest, so a column
// added here also needs its TValores member filled before Formata_Registro runs.
const I::TTabela& k10()
{
    // Built on the first call and kept until the program ends, which is why Tabelas can hand out
    // its address.
    static const I::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&I::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&I::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&I::TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&I::TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&I::TValores::processo>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&I::TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&I::TValores::documento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&I::TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&I::TValores::codItem>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&I::TValores::quantidade>},
        {.nome = "vlHomologacao", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&I::TValores::preco>},
    };
    return t;
}

// Record 40 names a process and its two dates, with no supplier, lot or item, so its rows come
// from Selecao40 and not from the bid lines.
const I::TTabela& k40()
{
    static const I::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&I::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&I::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&I::TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&I::TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&I::TValores::processo>},
        {.nome = "dtHomologacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&I::TValores::data>},
        {.nome = "dtAdjudicacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&I::TValores::dataAdjudicacao>},
    };
    return t;
}

// The description uses the same tables as the writers, so a changed width or type reaches both.
// Records 20 and 50 take their layouts from ItensHomologados.
std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<I::TValores>(QStringLiteral("HOMOLIC"),
                                  {{"10", &k10()}, {"20", &I::Tabela20()}, {"40", &k40()}, {"50", &I::Tabela50()}});
}

// The homologated lines of the processes with a procurement record, summed
// per supplier and price; the supplier is the line's own.
QString Selecao10()
{
    // GROUP BY and ORDER BY go by position: Colunas yields columns 1 to 16, the price is 17,
    // kCriterio gives 18 and 19, and the sum is 20. A column added before the sum shifts these
    // numbers and must join the GROUP BY. Two lines of one item and supplier at price 10, with
    // quantities 3 and 5, give one row of 8; at prices 10 and 11 they stay two rows.
    return QStringLiteral("SELECT ") + I::Colunas("10", "CP.CODIF", I::kInscricao)
           + QStringLiteral("CP.VAUN1 AS VLHOMOLOGACAO, ") + QLatin1String(I::kCriterio)
           + QStringLiteral(", SUM(CP.QUAN1) AS QUANTIDADE")
           + I::Itens(QStringLiteral("JOIN CADLICITACAO LIC ON LIC.FK_CADLIC = CL.PK_CADLIC")
                          + TModuloGerador::SQL_Da_Base({"LIC"}) + QStringLiteral(" "),
                      I::kLanceOriginal)
           + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19 "
                            "ORDER BY 2, 3, 4, 5, 6, 7, 8, 13, 17");
}

// The processes of the month with a procurement record, by year and number
// (the court reads no order).
QString Selecao40()
{
    // DISTINCT folds the repeats that the join to CADLICITACAO can cause, since the selected
    // columns all come from CL. NATUREZAPROCEDIMENTO here looks at REGISTROPRECO alone: a public
    // call with price registration is '2' in this query but '3' under kCriterio.
    return QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                          "EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, "
                          "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, CL.DTHOM AS DTHOMOLOGACAO, "
                          "CL.DTADJ AS DTADJUDICACAO, "
                          "CASE WHEN CL.REGISTROPRECO = 'S' THEN '2' ELSE '1' END AS NATUREZAPROCEDIMENTO "
                          "FROM CADLIC CL JOIN CADLICITACAO LIC ON LIC.FK_CADLIC = CL.PK_CADLIC")
           + TModuloGerador::SQL_Da_Base({"LIC"}) + QStringLiteral(" WHERE") + I::Condicoes()
           + QStringLiteral(" ORDER BY 2, 3, 1");
}

// Writes one grouped row of Selecao10, noting its item and its supplier for the submission on the
// way.
void registro10(TdmGera2023& dm, TClientDataSet& cds)
{
    dm.listaItensRemessa << campo(cds, "CADPRO");
    I::Fornecedor(dm, cds);
    I::TValores v = I::Valores(dm, "10", cds);
    v.quantidade = RegistrosEdital::Valor(cds, "QUANTIDADE", 4);
    v.preco = RegistrosEdital::Valor(cds, "VLHOMOLOGACAO", 4);
    RegistrosEdital::Verificar_Tipo_Documento(dm, cds);
    dm.Gravar_Linha(Formata_Registro(k10(), v), true);
    // Record 10 has its own loop, so it counts here; the writers run by Gravar_Por_Linha leave the
    // counting to it.
    ++dm.Contador;
}

// The item is not added to listaItensRemessa here, because Selecao20 returns a null CADPRO for a
// row that belongs to a lot.
void registro20(TdmGera2023& dm, TClientDataSet& cds, const I::TTabela& tabela)
{
    I::Fornecedor(dm, cds);
    I::TValores v = I::Valores(dm, "20", cds);
    RegistrosEdital::Verificar_Registro_20(dm, cds);
    RegistrosEdital::Verificar_Tipo_Documento(dm, cds);
    v.percentual = RegistrosEdital::Valor(cds, "PERCF", 2);
    dm.Gravar_Linha(Formata_Registro(tabela, v), true);
}

// A price registration is adjudicated with each purchase.
void registro40(TdmGera2023& dm, TClientDataSet& cds, const I::TTabela& tabela)
{
    I::TValores v = I::Valores(dm, "40", cds);
    v.data = CamposCds::data(cds, "DTHOMOLOGACAO");
    // With nature '2' the adjudication date is not taken from the query, even when DTADJ is
    // filled.
    if (campo(cds, "NATUREZAPROCEDIMENTO").trimmed() != QLatin1String("2"))
        v.dataAdjudicacao = CamposCds::data(cds, "DTADJUDICACAO");
    dm.Gravar_Linha(Formata_Registro(tabela, v), true);
}

} // namespace HOMOLIC_2023_

// Writes the records in the order 10, 20, 40, 50, each group from its own query and dataset.
// Contador runs through the four groups and tells Terminar at the end whether the file got a line.
void TdmGera2023::GeraAM_HOMOLIC()
{
    namespace I = ItensHomologados_2023_;
    using HOMOLIC_2023_::campo;
    if (!Abrir_Arquivo())
        return;
    // A named local lives until the method returns, so it spans the queries below and the closing
    // of the file.
    const TBasesAnteriores bases(*this);
    Contador = 0;
    // Record 10; the lowest global price of a works process (a public call
    // aside) goes in 50 only.
    Abrir_Consulta(HOMOLIC_2023_::Selecao10(), CdsAux, Valores_Licitacoes_Mes());
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        // Nature '1' with criterion '4' is global and skipped here; nature '3' with criterion '4'
        // is still written. Items skipped here reach listaItensRemessa through Registro50 when
        // Selecao50 returns them.
        const bool global = campo(CdsAux, "NATUREZAPROCEDIMENTO").trimmed() != QLatin1String("3")
                            && campo(CdsAux, "CRITERIOADJUDICACAO").trimmed() == QLatin1String("4");
        if (!global)
            HOMOLIC_2023_::registro10(*this, CdsAux);
        // Runs for skipped rows too: nothing else in the loop moves CdsAux, so putting it under
        // the condition would leave the loop stuck on the first global row.
        Proximo_Registro();
    }
    I::Gravar_Por_Linha(*this, I::Selecao20(I::kLanceOriginal, ""), CdsAux1, HOMOLIC_2023_::registro20, I::Tabela20());
    I::Gravar_Por_Linha(*this, HOMOLIC_2023_::Selecao40(), CdsAux3, HOMOLIC_2023_::registro40, HOMOLIC_2023_::k40());
    I::Gravar_Por_Linha(*this, I::Selecao50(I::kLanceOriginal), CdsAux4, I::Registro50, I::Tabela50());
    // Must come before Fechar_Arquivo, as it may still have to write the empty-file content.
    I::Terminar(*this);
    Fechar_Arquivo();
}
