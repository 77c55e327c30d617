/*
 * Builds the balance's record tables for the years with ten assets and 23 liabilities and net
 * assets. Each field pairs a name, type and width with a function that takes its text from a sheet
 * row: most read the column of the same name, while the closing total of records 10 and 20 adds
 * the row's columns. Records 10 and 20 are written out here, and the rest are copied from the
 * three-digit-source tables the first time they are asked for. The same list then serves whoever
 * takes the tables and the description of the BP layout.
 */
#include "generators/common/arquivos/DCASP/BP/BPDezAtivos.h"

namespace BPDezAtivos_ {

using EscritorDemonstracoes::Coluna;
using EscritorDemonstracoes::TLinhaPlanilha;

// The year's ten assets, added as the other years' are.
QString total_ativo(const TLinhaPlanilha& l)
{
    // Six current and four non-current columns go into the sum, so a row with 100 in cash, 50 in
    // stocks and zero elsewhere gives 150. The names repeat those of record 10 below, and nothing
    // ties the two lists together: a column added to or taken from the record must be changed here
    // too, or the total stops matching the amounts written beside it.
    return EscritorDemonstracoes::Total(
        l, {"VL_ATV_CIRC_CAIXA", "VL_ATV_CIRC_CRED", "VL_ATV_CIRC_INVEST_APLIC", "VL_ATV_CIRC_ESTOQUES",
            "VL_ATV_CIRC_MANTI_VENDA", "VL_ATV_CIRC_VPD_ANTECIP", "VL_ATV_NCIRC_RLP", "VL_ATV_NCIRC_INVESTIM",
            "VL_ATV_NCIRC_IMOBILIZADO", "VL_ATV_NCIRC_INTANGIVEL"});
}

// The year's 23 liabilities and net assets, every one added.
QString total_passivo(const TLinhaPlanilha& l)
{
    // Seven current, seven non-current and nine net-asset columns make up the 23. Amounts that
    // reduce the net assets get no special treatment here, since every column enters the same
    // list, so their sign has to come with the stored value. As with the assets, the names must
    // follow the fields of record 20.
    return EscritorDemonstracoes::Total(
        l, {"VL_PASS_CIRC_OBRIG_TRAB_PREV", "VL_PASS_CIRC_EMPREST_FINANC", "VL_PASS_CIRC_FORNEC",
            "VL_PASS_CIRC_OBRIG_FISCAIS", "VL_PASS_CIRC_OBRIG_REPARTIC", "VL_PASS_CIRC_PROVISOES",
            "VL_PASS_CIRC_DEMAIS_OBRIG", "VL_PASS_NCIRC_OBRIG_TRAB_PREV", "VL_PASS_NCIRC_EMPREST_FINANC",
            "VL_PASS_NCIRC_FORNEC", "VL_PASS_NCIRC_OBRIG_FISCAIS", "VL_PASS_NCIRC_PROVISOES",
            "VL_PASS_NCIRC_DEMAIS_OBRIG", "VL_PASS_NCIRC_RESULT_DIF", "VL_PATLIQ_PATSOC_CAPSOC",
            "VL_PATLIQ_ADIANTAMENTO", "VL_PATLIQ_RESERV_CAP", "VL_PATLIQ_AJUSTES", "VL_PATLIQ_RESERV_LUC",
            "VL_PATLIQ_DEMAIS_RESERV", "VL_PATLIQ_RESULT_EXER", "VL_PATLIQ_RESULT_EXER_ANT",
            "VL_PATLIQ_ACOES_COTAS"});
}

} // namespace BPDezAtivos_

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const EscritorDemonstracoes::TTabelas& EscritorDemonstracoes::Planilhas_BP_Dez_Ativos()
{
    // The lambda is run on the spot because the list is put together in two steps, yet the
    // finished object has to be const. It runs once, on the first call, and the language makes
    // other threads wait for it. The two total functions fit the same slot as the column readers
    // because they too take a row and return its text.
    static const EscritorDemonstracoes::TTabelas t = [] {
        EscritorDemonstracoes::TTabelas r = {
            {"10",
             {
                 {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
                 {.nome = "VL_ATV_CIRC_CAIXA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_CIRC_CAIXA">},
                 {.nome = "VL_ATV_CIRC_CRED", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_CIRC_CRED">},
                 {.nome = "VL_ATV_CIRC_INVEST_APLIC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_CIRC_INVEST_APLIC">},
                 {.nome = "VL_ATV_CIRC_ESTOQUES", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_CIRC_ESTOQUES">},
                 {.nome = "VL_ATV_CIRC_MANTI_VENDA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_CIRC_MANTI_VENDA">},
                 {.nome = "VL_ATV_CIRC_VPD_ANTECIP", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_CIRC_VPD_ANTECIP">},
                 {.nome = "VL_ATV_NCIRC_RLP", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_NCIRC_RLP">},
                 {.nome = "VL_ATV_NCIRC_INVESTIM", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_NCIRC_INVESTIM">},
                 {.nome = "VL_ATV_NCIRC_IMOBILIZADO", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_NCIRC_IMOBILIZADO">},
                 {.nome = "VL_ATV_NCIRC_INTANGIVEL", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_NCIRC_INTANGIVEL">},
                 {.nome = "totalAtivo", .tipo = u"VL", .tamanho = 14, .valor = BPDezAtivos_::total_ativo},
             }},
            {"20",
             {
                 {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
                 {.nome = "VL_PASS_CIRC_OBRIG_TRAB_PREV", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_CIRC_OBRIG_TRAB_PREV">},
                 {.nome = "VL_PASS_CIRC_EMPREST_FINANC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_CIRC_EMPREST_FINANC">},
                 {.nome = "VL_PASS_CIRC_FORNEC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_CIRC_FORNEC">},
                 {.nome = "VL_PASS_CIRC_OBRIG_FISCAIS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_CIRC_OBRIG_FISCAIS">},
                 {.nome = "VL_PASS_CIRC_OBRIG_REPARTIC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_CIRC_OBRIG_REPARTIC">},
                 {.nome = "VL_PASS_CIRC_PROVISOES", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_CIRC_PROVISOES">},
                 {.nome = "VL_PASS_CIRC_DEMAIS_OBRIG", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_CIRC_DEMAIS_OBRIG">},
                 {.nome = "VL_PASS_NCIRC_OBRIG_TRAB_PREV", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_NCIRC_OBRIG_TRAB_PREV">},
                 {.nome = "VL_PASS_NCIRC_EMPREST_FINANC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_NCIRC_EMPREST_FINANC">},
                 {.nome = "VL_PASS_NCIRC_FORNEC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_NCIRC_FORNEC">},
                 {.nome = "VL_PASS_NCIRC_OBRIG_FISCAIS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_NCIRC_OBRIG_FISCAIS">},
                 {.nome = "VL_PASS_NCIRC_PROVISOES", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_NCIRC_PROVISOES">},
                 {.nome = "VL_PASS_NCIRC_DEMAIS_OBRIG", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_NCIRC_DEMAIS_OBRIG">},
                 {.nome = "VL_PASS_NCIRC_RESULT_DIF", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_NCIRC_RESULT_DIF">},
                 {.nome = "VL_PATLIQ_PATSOC_CAPSOC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PATLIQ_PATSOC_CAPSOC">},
                 {.nome = "VL_PATLIQ_ADIANTAMENTO", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PATLIQ_ADIANTAMENTO">},
                 {.nome = "VL_PATLIQ_RESERV_CAP", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PATLIQ_RESERV_CAP">},
                 {.nome = "VL_PATLIQ_AJUSTES", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PATLIQ_AJUSTES">},
                 {.nome = "VL_PATLIQ_RESERV_LUC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PATLIQ_RESERV_LUC">},
                 {.nome = "VL_PATLIQ_DEMAIS_RESERV", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PATLIQ_DEMAIS_RESERV">},
                 {.nome = "VL_PATLIQ_RESULT_EXER", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PATLIQ_RESULT_EXER">},
                 {.nome = "VL_PATLIQ_RESULT_EXER_ANT", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PATLIQ_RESULT_EXER_ANT">},
                 {.nome = "VL_PATLIQ_ACOES_COTAS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PATLIQ_ACOES_COTAS">},
                 {.nome = "totalPassivo", .tipo = u"VL", .tamanho = 14, .valor = BPDezAtivos_::total_passivo},
             }},
        };
        // The records from 30 on as the later years write them.
        const EscritorDemonstracoes::TTabelas& seguintes = EscritorDemonstracoes::Planilhas_BP_Fontes_Tres();
        // The whole list is appended without a filter, so it must not hold a record 10 or 20, or
        // that record would appear twice. Going through the function, not a global, makes sure the
        // other list is built before it is copied. That function must never call back into this
        // one, as entering a static again while it is being initialised is undefined.
        r.insert(r.end(), seguintes.begin(), seguintes.end());
        return r;
    }();
    // Callers get a reference to the one shared list, which lasts until the program's statics are
    // destroyed at exit, so they need not copy it.
    return t;
}

// Describes the layout from the very tables that hold the readers, so a field changed above
// changes here as well, with no second list to keep in step.
std::vector<TTabelaRegistro> Escritores::Tabelas_BP_Dez_Ativos()
{
    return EscritorDemonstracoes::Descrever(QStringLiteral("BP"), EscritorDemonstracoes::Planilhas_BP_Dez_Ativos());
}
