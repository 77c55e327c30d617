// 5.17 HOMOLIC: the ratification of the month's processes: the ratified
// items with their winners (10), the discounts (20), the reserved record 30,
// the ratification and adjudication dates (40) and the global prices of
// works (50).
// Unlike 2025: the month selects, no submission control, registration type,
// consortium unit or responsibles; dates in 40 and global prices in 50, the
// body two digits wide by the year of ratification; the cited suppliers and
// products go to the submission's persons and items.
#include "generators/2024/TdmGERA2024.h"
#include "generators/2024/Registros2024.h"
#include "generators/2024/am/ItensHomologados.h"

#include "core/Funcoes.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"

namespace HOMOLIC_2024_ {

// Column order in the line comes from this table, not from the order in which Registro10 assigns
// the values: here the quantity comes before the price, in JULGLIC's record 10 after it. Both
// tables read the price from `preco`, so only the column name vlHomologacao is particular to this
// file.
const RegistrosEdital::TTabelaItem& k10()
{
    // Built on the first call and kept until the program ends, so the references given to the
    // writers and the addresses taken in Tabelas() stay valid.
    static const RegistrosEdital::TTabelaItem t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&RegistrosEdital::TValoresItem::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&RegistrosEdital::TValoresItem::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&RegistrosEdital::TValoresItem::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&RegistrosEdital::TValoresItem::processo>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&RegistrosEdital::TValoresItem::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&RegistrosEdital::TValoresItem::documento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&RegistrosEdital::TValoresItem::codItem>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&RegistrosEdital::TValoresItem::quantidade>},
        {.nome = "vlHomologacao", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&RegistrosEdital::TValoresItem::preco>},
    };
    return t;
}

// Filled by Gravar_Descontos from Selecao20. That selection gives a null item when the row belongs
// to a batch, so a batch's line is identified by nroLote and a loose item's line by codItem.
const RegistrosEdital::TTabelaItem& k20()
{
    static const RegistrosEdital::TTabelaItem t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&RegistrosEdital::TValoresItem::registro>},
        {.nome = "codOrgaoResp", .tipo = u"ST", .tamanho = 2, .valor = Membro<&RegistrosEdital::TValoresItem::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&RegistrosEdital::TValoresItem::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&RegistrosEdital::TValoresItem::processo>},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&RegistrosEdital::TValoresItem::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&RegistrosEdital::TValoresItem::documento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&RegistrosEdital::TValoresItem::codItem>},
        {.nome = "percDesconto", .tipo = u"VL", .tamanho = 6, .valor = Membro<&RegistrosEdital::TValoresItem::percentual>},
    };
    return t;
}

// The columns with a null `valor` have no member to read. Only the record type and percDesconto
// take a value, and Gravar_Reservado sets just those two; a member filled there for another column
// would not reach the line until its `valor` is set here.
const RegistrosEdital::TTabelaItem& k30()
{
    static const RegistrosEdital::TTabelaItem t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&RegistrosEdital::TValoresItem::registro>},
        {.nome = "codOrgaoResp", .tipo = u"ST", .tamanho = 2, .valor = nullptr},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = nullptr},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = nullptr},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = nullptr},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = nullptr},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = nullptr},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = nullptr},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = nullptr},
        {.nome = "percDesconto", .tipo = u"VL", .tamanho = 6, .valor = Membro<&RegistrosEdital::TValoresItem::percentual>},
    };
    return t;
}

// `data` is a general date slot of TValoresItem: the ratification date here, the judgement date in
// JULGLIC's record 40. dataAdjudicacao keeps its default for a price registration, see registro40.
const RegistrosEdital::TTabelaItem& k40()
{
    static const RegistrosEdital::TTabelaItem t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&RegistrosEdital::TValoresItem::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&RegistrosEdital::TValoresItem::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&RegistrosEdital::TValoresItem::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&RegistrosEdital::TValoresItem::processo>},
        {.nome = "dtHomologacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&RegistrosEdital::TValoresItem::data>},
        {.nome = "dtAdjudicacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&RegistrosEdital::TValoresItem::dataAdjudicacao>},
    };
    return t;
}

// Both the batch and the item are read here, since Selecao50 keeps the item even inside a batch,
// unlike the discounts of record 20. vlGlobal is the column chosen by the caller of
// Gravar_Globais.
const RegistrosEdital::TTabelaItem& k50()
{
    static const RegistrosEdital::TTabelaItem t = {
        {.nome = "tipoRegistro", .tipo = u"ST", .tamanho = 2, .valor = Membro<&RegistrosEdital::TValoresItem::registro>},
        {.nome = "codOrgaoResp", .tipo = u"ST", .tamanho = 2, .valor = Membro<&RegistrosEdital::TValoresItem::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&RegistrosEdital::TValoresItem::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&RegistrosEdital::TValoresItem::processo>},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&RegistrosEdital::TValoresItem::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&RegistrosEdital::TValoresItem::documento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&RegistrosEdital::TValoresItem::codItem>},
        {.nome = "indDesoneracaoFolha", .tipo = u"ST", .tamanho = 1, .valor = Membro<&RegistrosEdital::TValoresItem::desoneracao>},
        {.nome = "vlGlobal", .tipo = u"VL", .tamanho = 14, .valor = Membro<&RegistrosEdital::TValoresItem::valorGlobal>},
    };
    return t;
}

// Each code must stay paired with its own table: they are the same codes that the writers pass as
// the record type, so a swapped pair would describe one record with another's columns.
std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<RegistrosEdital::TValoresItem>(QStringLiteral("HOMOLIC"), {{"10", &k10()}, {"20", &k20()},
        {"30", &k30()}, {"40", &k40()}, {"50", &k50()}});
}


using CamposCds::campo;

// The ratification and adjudication dates of each process; a price
// registration adjudicates nothing.
QString Selecao40()
{
    // DISTINCT folds the repeats that the join to CADLICITACAO gives when several of its rows
    // point to one process. COALESCE falls back to NUMERO only on a null CODTCE. The nature has no
    // '3' here: a public call that is also a price registration gives '2', while kCriterio would
    // give '3', because this record only asks whether it is a price registration. ORGAORESP,
    // UNIDRESP and EXERCICIOHOMOLOGACAO must stay, as Responsavel reads them by name.
    return QStringLiteral("SELECT DISTINCT CL.NUMLIC, CL.PROCLIC AS NROPROCESSO_KWIM, CL.ORGAO_TCE AS ORGAORESP, "
                          "CL.UNIDADE_TCE AS UNIDRESP, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.DTHOM AS DTHOMOLOGACAO, "
                          "CL.DTADJ AS DTADJUDICACAO, CASE WHEN CL.REGISTROPRECO = 'S' THEN '2' ELSE '1' END "
                          "AS NATUREZAPROCEDIMENTO, EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO "
                          "FROM CADLICITACAO LIC JOIN CADLIC CL ON CL.PK_CADLIC = LIC.FK_CADLIC ")
           + QLatin1String(RegistrosEdital::kModalidade) + QStringLiteral(" WHERE ")
           + ItensHomologados_2024_::Condicoes() + TModuloGerador::SQL_Da_Base({"LIC"})
           // A stable file: the court reads no order.
           + QStringLiteral(" ORDER BY 5, 6, 1");
}

// Callback of Gravar_Por_Linha, which opens CdsAux3, moves it and counts the line. Counting or
// calling Next here would count twice or skip rows.
void registro40(TdmGERA2024& dm)
{
    TClientDataSet& cds = dm.CdsAux3;
    RegistrosEdital::TValoresItem v = ItensHomologados_2024_::Valores(dm, "40", cds);
    v.data = CamposCds::data(cds, "DTHOMOLOGACAO");
    // Nature '2' leaves dataAdjudicacao at its default even when DTADJ is filled in the database;
    // with '1' the date is copied.
    if (campo(cds, "NATUREZAPROCEDIMENTO").trimmed() != QLatin1String("2"))
        v.dataAdjudicacao = CamposCds::data(cds, "DTADJUDICACAO");
    dm.Gravar_Linha(Formata_Registro(k40(), v), true);
}

} // namespace HOMOLIC_2024_

void TdmGERA2024::GeraAM_HOMOLIC()
{
    using HOMOLIC_2024_::campo;
    // Nothing has been opened or counted yet, so this exit needs neither Terminar nor
    // Fechar_Arquivo.
    if (!Abrir_Arquivo())
        return;
    // A named local on purpose of scope: it lives until the method returns, so it covers every
    // selection below. An unnamed temporary would be destroyed at the end of this statement.
    const TBasesAnteriores bases(*this);
    // Terminar decides from this counter whether the file is empty, so a count left by an earlier
    // file would suppress the empty-file line.
    Contador = 0;
    Verificar_Cota_Reservada();
    // One set of parameters serves records 10, 20, 40 and 50, so they all see the same company and
    // month. Record 30 takes none.
    const TValores valores = Valores_Licitacoes_Mes();

    // Record 10; the lowest global price of a works process (a public call
    // aside) goes in record 50.
    Abrir_Consulta(ItensHomologados_2024_::Selecao10("VLHOMOLOGACAO",
                                               QStringLiteral("JOIN CADLICITACAO LIC ON LIC.FK_CADLIC = CL.PK_CADLIC ")
                                                   + SQL_Da_Base({"LIC"}),
                                               ""),
                   CdsAux, valores);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        // Both columns come from kCriterio. Criterion '4' with nature '1' or '2' is global and
        // skipped here; criterion '4' with nature '3' still gets its record 10.
        const bool global = campo(CdsAux, "NATUREZAPROCEDIMENTO").trimmed() != QLatin1String("3")
                            && campo(CdsAux, "CRITERIOADJUDICACAO").trimmed() == QLatin1String("4");
        if (!global) {
            // The supplier is cited only for a line really written. For the skipped rows
            // Gravar_Globais adds the supplier itself when it writes record 50.
            Adicionar_Fornecedor_Remessa(campo(CdsAux, "CODIF"));
            ItensHomologados_2024_::Registro10(*this, HOMOLIC_2024_::k10(), "VLHOMOLOGACAO");
            // Registro10 does not count, so its caller must; the writers called after this loop
            // count their own lines.
            ++Contador;
        }
        // Outside the `if`, because nothing else in the loop moves on: a skipped global row would
        // otherwise repeat without end.
        Proximo_Registro();
    }
    // comItem stays false, so the products of the discounts are not added to the submission's
    // items here, and no extra condition on the final price applies.
    ItensHomologados_2024_::Gravar_Descontos(*this, valores, {.comDocumento = true}, HOMOLIC_2024_::k20());
    ItensHomologados_2024_::Gravar_Reservado(*this, HOMOLIC_2024_::k30());
    // The records go to the file in the order of these calls: 10, 20, 30, 40, 50. Each uses its
    // own dataset, CdsAux and then CdsAux1 to CdsAux4.
    ItensHomologados_2024_::Gravar_Por_Linha(*this, HOMOLIC_2024_::Selecao40(), CdsAux3, valores, HOMOLIC_2024_::registro40);
    // The total is the final proposal's, CF.VATOF, where JULGLIC sends CP.VATO1.
    ItensHomologados_2024_::Gravar_Globais(*this, valores, "CF.VATOF", HOMOLIC_2024_::k50());
    // Must come after the last record, when the count is complete, and before the file is closed,
    // since it may still write a line.
    ItensHomologados_2024_::Terminar(*this);
    Fechar_Arquivo();
}
