// 5.16 JULGLIC: the judgement of the month's ratified processes: the final
// prices per item and supplier (10), the discounts (20), the reserved record
// 30, the judgement of each process (40) and the global prices of works (50).
// Unlike 2025: the month selects, the final prices only, no submission
// control, registration type, consortium unit or minutes; judgement in 40
// and global prices in 50, the body two digits wide by the year of
// ratification; the cited suppliers and products go to the submission's
// persons and items.
#include "generators/2024/TdmGERA2024.h"
#include "generators/2024/Registros2024.h"
#include "generators/2024/am/ItensHomologados.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"

namespace JULGLIC_2024_ {

// Registro10 fills this table as well as HOMOLIC's. Here the price, named vlUnitario, comes before
// the quantity, and swapping the two rows would swap the values in the line without any error, as
// both have the same type and width.
const RegistrosEdital::TTabelaItem& k10()
{
    // A function's static is built on first use, so Tabelas() can take its address at any moment
    // without depending on the order in which source files are initialised.
    static const RegistrosEdital::TTabelaItem t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&RegistrosEdital::TValoresItem::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&RegistrosEdital::TValoresItem::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&RegistrosEdital::TValoresItem::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&RegistrosEdital::TValoresItem::processo>},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&RegistrosEdital::TValoresItem::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&RegistrosEdital::TValoresItem::documento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&RegistrosEdital::TValoresItem::codItem>},
        {.nome = "vlUnitario", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&RegistrosEdital::TValoresItem::preco>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&RegistrosEdital::TValoresItem::quantidade>},
    };
    return t;
}

// The percentage comes from PERCF of the final proposal. Unlike HOMOLIC, this file's discount rows
// must also have a final unit value above zero, a condition set in the call to Gravar_Descontos
// and not here.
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

// Gravar_Reservado receives this table and fills only `registro` and `percentual`, the two members
// it reads. The other columns are declared to keep their place in the layout.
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

// presenca and renuncia are set only for processes outside the new procurement law; for the others
// both columns go out with the members' defaults.
const RegistrosEdital::TTabelaItem& k40()
{
    static const RegistrosEdital::TTabelaItem t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&RegistrosEdital::TValoresItem::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&RegistrosEdital::TValoresItem::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&RegistrosEdital::TValoresItem::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&RegistrosEdital::TValoresItem::processo>},
        {.nome = "dtJulgamento", .tipo = u"DS", .tamanho = 8, .valor = Membro<&RegistrosEdital::TValoresItem::data>},
        {.nome = "presencaLicitantes", .tipo = u"ST", .tamanho = 1, .valor = Membro<&RegistrosEdital::TValoresItem::presenca>},
        {.nome = "renunciaRecurso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&RegistrosEdital::TValoresItem::renuncia>},
    };
    return t;
}

// desoneracao and valorGlobal are set only by Gravar_Globais; the remaining members come from
// Valores, which all the records written from process rows share.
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

// Used to describe the layout; the writers take the tables directly from k10() to k50(). A new
// record therefore needs both an entry here and a call in GeraAM_JULGLIC.
std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<RegistrosEdital::TValoresItem>(QStringLiteral("JULGLIC"), {{"10", &k10()}, {"20", &k20()},
        {"30", &k30()}, {"40", &k40()}, {"50", &k50()}});
}


using CamposCds::campo;

// One row per process, judged on its session's date.
QString Selecao40()
{
    // LEILICITACAO is '1' when ARTIGO_INCISO cites the law with or without the dot, as in 'LEI
    // 14.133/2021'; any other text, and a null, falls to '2'. Don't pass this text through
    // QString::arg: the %14 in the patterns would be read as a place marker. The cast drops the
    // time from DTREAL. The order is exercise, process key, DB and NUMLIC, by position, so columns
    // added at the front would change it.
    return QStringLiteral("SELECT CL.PK_CADLIC, CL.DB, CL.NUMLIC, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.PROCLIC AS NROPROCESSO_KWIM, "
                          "CASE WHEN CL.ARTIGO_INCISO LIKE '%14133%' OR CL.ARTIGO_INCISO LIKE '%14.133%' THEN '1' "
                          "ELSE '2' END AS LEILICITACAO, EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, "
                          "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, "
                          "CAST(CL.DTREAL AS DATE) AS DTJULGAMENTO, CL.ART109_JULG_GAVRO AS PRESENCALICITANTES, "
                          "CL.RENUN_PRAZO_RECUR_JULG_GAVRO AS RENUNCIAPRAZO FROM CADLIC CL")
           + QLatin1String(RegistrosEdital::kModalidade) + QStringLiteral(" WHERE ") + ItensHomologados_2024_::Condicoes()
           + QStringLiteral(" ORDER BY 4, 1, 2, 3");
}

// The judgement of the current row of CdsAux3, with its checks. The newer
// years send it as record 50 and the works' prices as 40, so no month of
// theirs reads alike.
void registro40(TdmGERA2024& dm)
{
    using CamposCds::campo;
    // Tied to CdsAux3, which GeraAM_JULGLIC opens with Selecao40 before calling; the row is only
    // read here, the caller moves on.
    TClientDataSet& cds = dm.CdsAux3;
    // Names the process in each message, so that the user can find it; the same text and menu path
    // serve all three checks below.
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. Processo: ") + campo(cds, "NROPROCESSO_KWIM");
    const QString fases =
        QStringLiteral("INFORMAR EM COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > CADASTRO DE LICITAÇÃO");
    // Only the process fields matter in this record: the selection has no supplier, batch or item
    // columns, and k40 reads none.
    RegistrosEdital::TValoresItem v = ItensHomologados_2024_::Valores(dm, "40", cds);
    // A blank date is logged but does not stop the record: the line is still written and counted,
    // with the date empty.
    v.data = CamposCds::data(cds, "DTJULGAMENTO");
    if (Texto_Em_Branco(v.data))
        dm.Gravar_Log({QStringLiteral("(40) DATA DO JULGAMENTO"), naoInformado, fases, false});
    // Under the new procurement law the court asks neither.
    if (campo(cds, "LEILICITACAO").trimmed() == QLatin1String("2")) {
        // Inside the test because under law '1' a blank answer is expected: read and checked
        // there, it would fill the log with advice about fields that the record does not need.
        v.presenca = campo(cds, "PRESENCALICITANTES");
        v.renuncia = campo(cds, "RENUNCIAPRAZO");
        if (Texto_Em_Branco(v.presenca))
            dm.Gravar_Log(
                {QStringLiteral("(40) HOUVE A PRESENÇA DOS PREPOSTOS DOS LICITANTES?"), naoInformado, fases, false});
        // Checked apart from the presence, so a process lacking both answers gets two log entries.
        if (Texto_Em_Branco(v.renuncia))
            dm.Gravar_Log({QStringLiteral("(40) HOUVE RENÚNCIA A PRAZO RECURSAL?"), naoInformado, fases, false});
    }
    dm.Gravar_Linha(Formata_Registro(k40(), v), true);
    // Counts itself, unlike HOMOLIC's registro40. That is why it is called from a plain loop:
    // through Gravar_Por_Linha each line would be counted twice.
    ++dm.Contador;
}

} // namespace JULGLIC_2024_

// Writes the five records in order, then lets Terminar look at the total count before the file is
// closed. The suppliers and products gathered on the way stay in the submission's lists after this
// method ends.
void TdmGERA2024::GeraAM_JULGLIC()
{
    using JULGLIC_2024_::campo;
    // Leaves before the counter is reset or any dataset is opened, so there is nothing to close.
    if (!Abrir_Arquivo())
        return;
    // Kept in a named variable so that it lasts until the method returns, through all the
    // selections below.
    const TBasesAnteriores bases(*this);
    Verificar_Cota_Reservada();
    // Has to be reset before the first record: all five add to it and Terminar reads the sum.
    Contador = 0;
    const TValores valores = Valores_Licitacoes_Mes();

    // Record 10; the lowest global price of a works process goes in record 50.
    // The final prices of every item with a quantity.
    Abrir_Consulta(ItensHomologados_2024_::Selecao10("VLUNITARIO", QString(), " AND CP.QUAN1 > 0 "), CdsAux, valores);
    // No join is added to the selection, and the quantity condition applies to each row before the
    // sum: rows with quantities 0 and 5 give 5, and an item with only zero quantities gives no
    // record 10.
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        // Before the test, so the supplier of a globally priced process is cited too, even if its
        // row gives no record 10. In HOMOLIC the same call is inside the test.
        Adicionar_Fornecedor_Remessa(campo(CdsAux, "CODIF"));
        // Looks at the criterion alone: a public call with criterion '4' is also skipped here,
        // while HOMOLIC, which looks at the nature too, writes its record 10.
        if (campo(CdsAux, "CRITERIOADJUDICACAO").trimmed() != QLatin1String("4")) {
            ItensHomologados_2024_::Registro10(*this, JULGLIC_2024_::k10(), "VLUNITARIO");
            // Counted here because Registro10 only writes the line; a skipped row must not count.
            ++Contador;
        }
        // Has to run for skipped rows as well, since the loop has no other step forward.
        Proximo_Registro();
    }
    // `condicao` is placed inside a join, so it needs its leading AND and the blanks around it.
    // comItem adds the discounted products to the submission's items; comDocumento stays false, so
    // the document type is not checked for these lines.
    ItensHomologados_2024_::Gravar_Descontos(*this, valores, {.condicao = " AND CF.VAUNF > 0 ", .comItem = true},
                                       JULGLIC_2024_::k20());
    // Needs no `valores`: its selection looks only for the company of code 0 and does not depend
    // on the month.
    ItensHomologados_2024_::Gravar_Reservado(*this, JULGLIC_2024_::k30());
    // Record 40 counts its own lines.
    Abrir_Consulta(JULGLIC_2024_::Selecao40(), CdsAux3, valores);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux3.RecordCount(), false);
    // Only the progress is updated here besides the call, because registro40 already adds to
    // Contador.
    for (CdsAux3.First(); !CdsAux3.Eof(); CdsAux3.Next()) {
        JULGLIC_2024_::registro40(*this);
        Atualizar_Progresso(tela.progParcial, -99, -99, true);
    }
    // The value sent is CP.VATO1, but Selecao50 still requires the final total CF.VATOF to be
    // above zero, so a process without one gives no record 50.
    ItensHomologados_2024_::Gravar_Globais(*this, valores, "CP.VATO1", JULGLIC_2024_::k50());
    // Closes CdsAux1 to CdsAux4, so nothing below may read the rows of records 20 to 50; CdsAux is
    // not among them.
    ItensHomologados_2024_::Terminar(*this);
    // Last, since Terminar may have just written the empty-file line.
    Fechar_Arquivo();
}
