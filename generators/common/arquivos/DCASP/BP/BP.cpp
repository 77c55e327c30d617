// 5.04 BP: the patrimonial balance from its stored sheets. The totals of
// assets (10) and of liabilities and net assets (20) are added here, not read;
// the financial surplus (70) is followed by its funding sources (71). The
// tables of the years whose amounts are VL 14 (GeraDCASP_BP).
#include "generators/common/arquivos/DCASP/BP/BP.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "platform/text/Format.h"

namespace BP_ {

using EscritorDemonstracoes::Coluna;
using EscritorDemonstracoes::TLinhaPlanilha;
using EscritorDemonstracoes::Valor_Planilha;

// Every amount added with its own sign, exact to four decimals, in two.
QString total(const TLinhaPlanilha& l, std::initializer_list<const char*> colunas)
{
    // Starts at zero, so an empty list of columns gives 0.00. Amounts of 100.00 and -30.00 give
    // 70.00; nothing is made positive before it is added.
    Decimal soma;
    for (const char* coluna : colunas)
        soma += Valor_Planilha(l.cds, coluna);
    // The two decimals are taken once, from the finished sum, so the fractions of all columns
    // count: 0.004 and 0.004 are added to 0.008 first, instead of each being cut to 0.00. The
    // pattern has no grouping comma, because the text goes into a field of the record and not into
    // a message.
    return Regional::FormatDecimal(u"0.00", soma);
}

// The former source, of seven digits or more, as an integer of seven; a
// shorter one as a blank.
QString fonte23(const TLinhaPlanilha& l)
{
    // Blanks around the code are removed before its length is measured, so padding cannot make a
    // short code look long enough.
    const QString fonte = EscritorDemonstracoes::Coluna_Planilha(l, "COD_FONTE_RECURSOS23").trimmed();
    // The length counts every character, separators included, and is tested before the digits are
    // picked out. A code of three characters, such as 150, ends here and gives one blank; this is
    // why the field is declared ST in the table while COD_FONTE_RECURSOS is IN.
    if (fonte.size() < 7)
        return QStringLiteral(" ");
    QString digitos;
    // Keeps the digits 0 to 9 and drops the rest, so 150.0000 becomes 1500000.
    for (const QChar c : fonte)
        if (c >= u'0' && c <= u'9')
            digitos += c;
    // Zeros are added on the left when separators took up part of the length: 1.500.00 has eight
    // characters but six digits and gives 0150000. The call pads only; it does not shorten a
    // longer text.
    return digitos.rightJustified(7, u'0');
}

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const EscritorDemonstracoes::TTabelas& tabelas()
{
    // Two fields have no column in the sheet behind them: totalAtivo and totalPassivo are worked
    // out by Total_Ativo and Total_Passivo from the amounts above them. Record 71 is listed like
    // the others, but Registros_BP writes it under record 70 and reads it from another sheet.
    static const EscritorDemonstracoes::TTabelas t = {
        {"10",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_ATV_CIRC_CAIXA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_CIRC_CAIXA">},
             {.nome = "VL_ATV_CIRC_CRED", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_CIRC_CRED">},
             {.nome = "VL_ATV_CIRC_DEMAIS_CRED", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_CIRC_DEMAIS_CRED">},
             {.nome = "VL_ATV_CIRC_INVEST_APLIC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_CIRC_INVEST_APLIC">},
             {.nome = "VL_ATV_CIRC_ESTOQUES", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_CIRC_ESTOQUES">},
             {.nome = "VL_ATV_CIRC_MANTI_VENDA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_CIRC_MANTI_VENDA">},
             {.nome = "VL_ATV_CIRC_ATIVO_BIO", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_CIRC_ATIVO_BIO">},
             {.nome = "VL_ATV_CIRC_VPD_ANTECIP", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_CIRC_VPD_ANTECIP">},
             {.nome = "VL_ATV_NCIRC_RLP", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_NCIRC_RLP">},
             {.nome = "VL_ATV_NCIRC_INVESTIM", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_NCIRC_INVESTIM">},
             {.nome = "VL_ATV_NCIRC_IMOBILIZADO", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_NCIRC_IMOBILIZADO">},
             {.nome = "VL_ATV_NCIRC_INTANGIVEL", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_NCIRC_INTANGIVEL">},
             {.nome = "totalAtivo", .tipo = u"VL", .tamanho = 14, .valor = EscritorDemonstracoes::Total_Ativo},
         }},
        {"20",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_PASS_CIRC_OBRIG_TRAB_PREV", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_CIRC_OBRIG_TRAB_PREV">},
             {.nome = "VL_PASS_CIRC_EMPREST_FINANC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_CIRC_EMPREST_FINANC">},
             {.nome = "VL_PASS_CIRC_FORNEC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_CIRC_FORNEC">},
             {.nome = "VL_PASS_CIRC_OBRIG_FISCAIS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_CIRC_OBRIG_FISCAIS">},
             {.nome = "VL_PASS_CIRC_TRANSF_FISCAIS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_CIRC_TRANSF_FISCAIS">},
             {.nome = "VL_PASS_CIRC_PROVISOES", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_CIRC_PROVISOES">},
             {.nome = "VL_PASS_CIRC_DEMAIS_OBRIG", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_CIRC_DEMAIS_OBRIG">},
             {.nome = "VL_PASS_NCIRC_OBRIG_TRAB_PREV", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_NCIRC_OBRIG_TRAB_PREV">},
             {.nome = "VL_PASS_NCIRC_EMPREST_FINANC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_NCIRC_EMPREST_FINANC">},
             {.nome = "VL_PASS_NCIRC_FORNEC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_NCIRC_FORNEC">},
             {.nome = "VL_PASS_NCIRC_OBRIG_FISCAIS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_NCIRC_OBRIG_FISCAIS">},
             {.nome = "VL_PASS_NCIRC_TRANSF_FISCAIS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_NCIRC_TRANSF_FISCAIS">},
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
             {.nome = "totalPassivo", .tipo = u"VL", .tamanho = 14, .valor = EscritorDemonstracoes::Total_Passivo},
         }},
        {"30",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_ATIVO_FINANC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATIVO_FINANC">},
             {.nome = "VL_ATIVO_PERM", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATIVO_PERM">},
             {.nome = "VL_TOT_ATV_FINAN_PERM", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOT_ATV_FINAN_PERM">},
         }},
        {"40",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_PASS_FINANC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_FINANC">},
             {.nome = "VL_PASS_PERM", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_PERM">},
             {.nome = "VL_TOT_PASS_FINAN_PERM", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOT_PASS_FINAN_PERM">},
         }},
        {"50",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_SALDO_PATRIM", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_SALDO_PATRIM">},
         }},
        {"60",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_ATOS_ATV_GAR_CONTRGAR", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATOS_ATV_GAR_CONTRGAR">},
             {.nome = "VL_ATOS_ATV_DIREIT_CONV", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATOS_ATV_DIREIT_CONV">},
             {.nome = "VL_ATOS_ATV_DIREIT_CONTR", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATOS_ATV_DIREIT_CONTR">},
             {.nome = "VL_ATOS_ATV_DEMAN_JUDIC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATOS_ATV_DEMAN_JUDIC">},
             {.nome = "VL_ATOS_ATV_OUTROS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATOS_ATV_OUTROS">},
             {.nome = "VL_ATOS_PASS_GAR_CONTRGAR", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATOS_PASS_GAR_CONTRGAR">},
             {.nome = "VL_ATOS_PASS_OBRIG_CONV", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATOS_PASS_OBRIG_CONV">},
             {.nome = "VL_ATOS_PASS_OBRIG_CONTR", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATOS_PASS_OBRIG_CONTR">},
             {.nome = "VL_ATOS_PASS_DEMAN_JUDIC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATOS_PASS_DEMAN_JUDIC">},
             {.nome = "VL_ATOS_PASS_OUTROS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATOS_PASS_OUTROS">},
         }},
        {"70",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_TOTAL_SUPDEF_FINANC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOTAL_SUPDEF_FINANC">},
         }},
        {"71",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "COD_FONTE_RECURSOS", .tipo = u"IN", .tamanho = 7, .valor = Coluna<"COD_FONTE_RECURSOS">},
             {.nome = "COD_FONTE_RECURSOS23", .tipo = u"ST", .tamanho = 7, .valor = BP_::fonte23},
             {.nome = "VL_SUPDEF_POR_FONTE", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_SUPDEF_POR_FONTE">},
         }},
    };
    // Static storage matters here: Registros_BP keeps references to these records inside the
    // writers it returns.
    return t;
}

// Records 30 to 71 of the years whose acts have no lawsuits and whose
// sources are of three digits alone.
const EscritorDemonstracoes::TTabelas& fontes_tres()
{
    // Differs from the tables above in two records: 60 is without VL_ATOS_ATV_DEMAN_JUDIC and
    // VL_ATOS_PASS_DEMAN_JUDIC, and 71 has a source of size 3 and no COD_FONTE_RECURSOS23. Records
    // 10 and 20 are absent, so these tables on their own describe a balance without assets and
    // liabilities.
    static const EscritorDemonstracoes::TTabelas t = {
        {"30",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_ATIVO_FINANC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATIVO_FINANC">},
             {.nome = "VL_ATIVO_PERM", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATIVO_PERM">},
             {.nome = "VL_TOT_ATV_FINAN_PERM", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOT_ATV_FINAN_PERM">},
         }},
        {"40",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_PASS_FINANC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_FINANC">},
             {.nome = "VL_PASS_PERM", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PASS_PERM">},
             {.nome = "VL_TOT_PASS_FINAN_PERM", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOT_PASS_FINAN_PERM">},
         }},
        {"50",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_SALDO_PATRIM", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_SALDO_PATRIM">},
         }},
        {"60",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_ATOS_ATV_GAR_CONTRGAR", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATOS_ATV_GAR_CONTRGAR">},
             {.nome = "VL_ATOS_ATV_DIREIT_CONV", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATOS_ATV_DIREIT_CONV">},
             {.nome = "VL_ATOS_ATV_DIREIT_CONTR", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATOS_ATV_DIREIT_CONTR">},
             {.nome = "VL_ATOS_ATV_OUTROS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATOS_ATV_OUTROS">},
             {.nome = "VL_ATOS_PASS_GAR_CONTRGAR", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATOS_PASS_GAR_CONTRGAR">},
             {.nome = "VL_ATOS_PASS_OBRIG_CONV", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATOS_PASS_OBRIG_CONV">},
             {.nome = "VL_ATOS_PASS_OBRIG_CONTR", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATOS_PASS_OBRIG_CONTR">},
             {.nome = "VL_ATOS_PASS_OUTROS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATOS_PASS_OUTROS">},
         }},
        {"70",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_TOTAL_SUPDEF_FINANC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOTAL_SUPDEF_FINANC">},
         }},
        {"71",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "COD_FONTE_RECURSOS", .tipo = u"IN", .tamanho = 3, .valor = Coluna<"COD_FONTE_RECURSOS">},
             {.nome = "VL_SUPDEF_POR_FONTE", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_SUPDEF_POR_FONTE">},
         }},
    };
    // Reached from other files through Planilhas_BP_Fontes_Tres.
    return t;
}

// The record of `tipo` in the tables.
const EscritorDemonstracoes::TTabelaPlanilha& campos(const EscritorDemonstracoes::TTabelas& tabelas, const char* tipo)
{
    // Static so that the reference returned for an unknown type stays valid after the function
    // ends.
    static const EscritorDemonstracoes::TTabelaPlanilha nenhum;
    // The first record with the tag is returned, as a reference into `tabelas`; it is valid only
    // while those tables are.
    for (const EscritorDemonstracoes::TRegistroPlanilha& r : tabelas)
        if (QLatin1String(r.tipo) == QLatin1String(tipo))
            return r.campos;
    // An unknown type is no error: the caller gets a record without fields.
    return nenhum;
}

// The surplus: the current row of CdsAux1; its sources: the sheet in CdsAux2,
// written again under every surplus row. The surplus line always ends; the
// file's last line is the last source of the last surplus row.
void registros70e71(TModuloGerador& dm, const EscritorDemonstracoes::TTabelaPlanilha& campos70,
                    const EscritorDemonstracoes::TTabelaPlanilha& campos71,
                    const EscritorDemonstracoes::TConferirFonte& conferir)
{
    // PulaLinha is false when no line break should follow the current row of the main sheet, which
    // marks the last surplus row. It is kept here because the lines of the sources, not the
    // surplus line, have to act on it.
    const bool ultimo70 = !dm.PulaLinha;
    dm.Gravar_Linha(Formata_Registro(campos70, TLinhaPlanilha{dm.CdsAux1}), true);
    // A sheet of sources that was not loaded, or has no rows, is no error: the surplus stands
    // alone. The order of the tests matters, as IsEmpty is asked only of an open dataset.
    if (!dm.CdsAux2.Active() || dm.CdsAux2.IsEmpty())
        return;
    try {
        // Both columns of the index are looked for before the index is set, so a missing one is
        // reported by name through TColunaAusente and not as a failure of the dataset. The check
        // comes before the loop, so no source has been written under this surplus when it fails.
        for (const char* coluna : {"TIPO_REGISTRO", "COD_FONTE_RECURSOS"})
            if (!dm.CdsAux2.FindField(QLatin1StringView(coluna)))
                throw EscritorDemonstracoes::TColunaAusente{QString::fromLatin1(coluna)};
        // Puts the sources in the order of their code, whatever their order in the sheet.
        dm.CdsAux2.setIndexFieldNames(QStringLiteral("TIPO_REGISTRO;COD_FONTE_RECURSOS"));
        const int fontes = dm.CdsAux2.RecordCount();
        int n = 0;
        // Starts again from the first row at each call, which is how the same sources appear under
        // every surplus row.
        for (dm.CdsAux2.First(); !dm.CdsAux2.Eof(); dm.CdsAux2.Next()) {
            // The counter stands behind the &&, so it advances under the last surplus row alone;
            // under the earlier ones `ultima` is always false. With three sources and the last
            // surplus row, n goes 1, 2, 3 and the third row sets `ultima`. The count must come
            // before the filter below, since RecordCount covers the rows that are skipped too.
            const bool ultima = ultimo70 && ++n == fontes;
            // With no `conferir` given, a source is written when its balance is not zero, negative
            // ones included. A given one decides alone, and the test for zero is not made here:
            // Conferir_Fonte_Do_Diario makes it itself, Pular_Fonte_Do_Diario does not. It may
            // also write to the log.
            const bool escreve = conferir ? conferir(dm, TLinhaPlanilha{dm.CdsAux2})
                                          : Valor_Planilha(dm.CdsAux2, "VL_SUPDEF_POR_FONTE") != Decimal();
            if (!escreve)
                continue;
            // The row comes from CdsAux2, while CdsAux1 stays on its surplus row, which the caller
            // is still going through.
            dm.Gravar_Linha(Formata_Registro(campos71, TLinhaPlanilha{dm.CdsAux2}), !ultima);
        }
    } catch (EscritorDemonstracoes::TColunaAusente& c) {
        // The sources' sheet goes without its records from here on.
        dm.CdsAux2.Close();
        // The code that reads a column does not know which record it serves, so the type is filled
        // in here, where it is certain. Records are otherwise listed under 70, and without this
        // the missing column would not be tied to 71.
        c.registro = QStringLiteral("71");
        // The exception was caught by reference and is thrown on with a bare throw, so the caller
        // receives the same object with the record type just set. With CdsAux2 closed, a later
        // surplus row would write its own line and return at the first test.
        throw;
    }
}

} // namespace BP_

// The value function of totalAtivo in record 10. It has to name the same twelve amounts as that
// record: a column added to the table but not here would be written and yet be missing from the
// total.
QString EscritorDemonstracoes::Total_Ativo(const TLinhaPlanilha& l)
{
    return BP_::total(l, {"VL_ATV_CIRC_CAIXA", "VL_ATV_CIRC_CRED", "VL_ATV_CIRC_DEMAIS_CRED", "VL_ATV_CIRC_INVEST_APLIC",
                          "VL_ATV_CIRC_ESTOQUES", "VL_ATV_CIRC_MANTI_VENDA", "VL_ATV_CIRC_ATIVO_BIO",
                          "VL_ATV_CIRC_VPD_ANTECIP", "VL_ATV_NCIRC_RLP", "VL_ATV_NCIRC_INVESTIM",
                          "VL_ATV_NCIRC_IMOBILIZADO", "VL_ATV_NCIRC_INTANGIVEL"});
}

// The value function of totalPassivo in record 20, over its twenty-four amounts: seven current,
// eight non-current and nine of net assets. The same rule holds as for the assets: the list and
// the table change together. A negative result of the exercise lowers the total, since each amount
// keeps its sign.
QString EscritorDemonstracoes::Total_Passivo(const TLinhaPlanilha& l)
{
    return BP_::total(l, {"VL_PASS_CIRC_OBRIG_TRAB_PREV",  "VL_PASS_CIRC_EMPREST_FINANC",  "VL_PASS_CIRC_FORNEC",
                          "VL_PASS_CIRC_OBRIG_FISCAIS",    "VL_PASS_CIRC_TRANSF_FISCAIS",  "VL_PASS_CIRC_PROVISOES",
                          "VL_PASS_CIRC_DEMAIS_OBRIG",     "VL_PASS_NCIRC_OBRIG_TRAB_PREV", "VL_PASS_NCIRC_EMPREST_FINANC",
                          "VL_PASS_NCIRC_FORNEC",          "VL_PASS_NCIRC_OBRIG_FISCAIS",  "VL_PASS_NCIRC_TRANSF_FISCAIS",
                          "VL_PASS_NCIRC_PROVISOES",       "VL_PASS_NCIRC_DEMAIS_OBRIG",   "VL_PASS_NCIRC_RESULT_DIF",
                          "VL_PATLIQ_PATSOC_CAPSOC",       "VL_PATLIQ_ADIANTAMENTO",       "VL_PATLIQ_RESERV_CAP",
                          "VL_PATLIQ_AJUSTES",             "VL_PATLIQ_RESERV_LUC",         "VL_PATLIQ_DEMAIS_RESERV",
                          "VL_PATLIQ_RESULT_EXER",         "VL_PATLIQ_RESULT_EXER_ANT",    "VL_PATLIQ_ACOES_COTAS"});
}

namespace BP_ {

// The row's journal entries (SEQ_DIARIO), none when the sheet has none.
QString lancamentos(const TLinhaPlanilha& l)
{
    // FindField gives null for a column that does not exist, so a sheet without it is accepted. A
    // missing column and a blank value both come back as an empty text, and the callers need one
    // test only.
    const TField* f = l.cds.FindField(QStringLiteral("SEQ_DIARIO"));
    return f ? f->AsString().trimmed() : QString();
}

// Only logs; whether the source is written is decided by the caller, and the two callers decide in
// opposite ways. The parameter `lancamentos` hides the function of the same name, so inside this
// body it is the text of the entries.
void fonteInvalida(TModuloGerador& dm, const TLinhaPlanilha& l, const QString& rotulo, const QString& lancamentos)
{
    // The source is named as it stands in COD_FONTE_RECURSOS, with blanks removed; the last part
    // joins the caller's label and the entries, as in LANÇAMENTOS: 1234.
    dm.Gravar_Log({QStringLiteral("(71) FONTE INVÁLIDA"),
                   QStringLiteral("FONTE: ") + EscritorDemonstracoes::Coluna_Planilha(l, "COD_FONTE_RECURSOS").trimmed(),
                   QStringLiteral("VERIFICAR NOS LANÇAMENTOS DE ROTINA DO DIÁRIO! ") + rotulo + lancamentos
                       + QStringLiteral(". APÓS CORRIGIR, IMPRIMIR O BALANÇO PATRIMONIAL NOVAMENTE NO MÓDULO DIÁRIO!"),
                   false});
}

} // namespace BP_

// A check for registros70e71 that reports a source with journal entries but still writes it. A
// balance of 250.00 with SEQ_DIARIO 1234 gives a log message and a line; the same balance without
// entries gives the line alone; a balance of zero gives neither, even with entries.
bool EscritorDemonstracoes::Conferir_Fonte_Do_Diario(TModuloGerador& dm, const TLinhaPlanilha& l)
{
    // Comes first so that a source without balance is left out silently, before its entries are
    // looked at.
    if (Valor_Planilha(l.cds, "VL_SUPDEF_POR_FONTE") == Decimal())
        return false;
    // A text in SEQ_DIARIO is what marks the source as invalid; no other test of the code is made
    // here.
    if (const QString seq = BP_::lancamentos(l); !seq.isEmpty())
        BP_::fonteInvalida(dm, l, QStringLiteral("LANÇAMENTOS: "), seq);
    return true;
}

// The stricter check: a source with journal entries is logged and left out of the file. The amount
// is not looked at, so a source with a balance of zero and no entries is written, where
// Conferir_Fonte_Do_Diario would drop it.
bool EscritorDemonstracoes::Pular_Fonte_Do_Diario(TModuloGerador& dm, const TLinhaPlanilha& l)
{
    const QString seq = BP_::lancamentos(l);
    // No entries means nothing to report, and the source is written.
    if (seq.isEmpty())
        return true;
    // The label differs from the one in the other check, but the rest of the message is the same.
    BP_::fonteInvalida(dm, l, QStringLiteral("NRO CONTROLE: "), seq);
    return false;
}

// For years that combine these records with their own; the reference stays valid until the program
// ends.
const EscritorDemonstracoes::TTabelas& EscritorDemonstracoes::Planilhas_BP_Fontes_Tres() { return BP_::fontes_tres(); }

// Lets other files add their own list of columns with the same signs and the same two decimals as
// the totals of this one. The columns are read from the current row of `l`.
QString EscritorDemonstracoes::Total(const TLinhaPlanilha& l, std::initializer_list<const char*> colunas)
{
    return BP_::total(l, colunas);
}

// Builds the writers but runs none of them. They hold references to `dm`, `tabelas` and
// `conferir`, so all three must live for as long as the returned list is used; a temporary passed
// for either of the last two would be gone when the first row is written.
std::vector<TModuloGerador::TRegistroDemonstracao>
EscritorDemonstracoes::Registros_BP(TModuloGerador& dm, const TTabelas& tabelas, const TConferirFonte& conferir)
{
    const QString indice = QStringLiteral("TIPO_REGISTRO");
    // Looked up once, before the loop, because record 70 writes the sources along with itself.
    // Tables without a record 71 give the empty record of `campos` here.
    const TTabelaPlanilha& campos71 = BP_::campos(tabelas, "71");
    std::vector<TModuloGerador::TRegistroDemonstracao> registros;
    for (const TRegistroPlanilha& r : tabelas) {
        const QLatin1String tipo(r.tipo);
        // Given no entry of its own: its rows are not in the main sheet, and its lines belong
        // under each surplus and not after all of them.
        if (tipo == QLatin1String("71"))
            continue;
        if (tipo != QLatin1String("70")) {
            // Every other record is a plain copy of its rows in the main sheet; the totals of 10
            // and 20 need no special case, since their value functions are in the table.
            registros.push_back(Copia(dm, r, indice));
            continue;
        }
        // The one entry with four parts: besides the type, the index and the writer, it brings a
        // loader for the second sheet. The writer expects that sheet in CdsAux2 and goes without
        // sources if it finds it closed.
        registros.push_back({QString::fromLatin1(r.tipo), indice,
                             [&dm, &r, &campos71, &conferir] { BP_::registros70e71(dm, r.campos, campos71, conferir); },
                             // The sources' sheet has no warning of its own.
                             [&dm] {
                                 // The name is put together when the loader runs, from the values
                                 // that `dm` has at that time: with AnoAtu 2026 it starts with
                                 // BP_REG71_, then the type, and ends with _2026.XML.
                                 dm.Carregar_XMLForFiles(QStringLiteral("BP_REG71_") + dm.tipoDCASP + QLatin1Char('_')
                                                             + dm.AnoAtu + QStringLiteral(".XML"),
                                                         dm.CdsAux2);
                             }});
    }
    return registros;
}

// Separate from BP so that a list made or extended elsewhere can carry the same title and
// messages.
TModuloGerador::TDemonstracao
EscritorDemonstracoes::Demonstracao_BP(std::vector<TModuloGerador::TRegistroDemonstracao> registros)
{
    // Matched by position: code, title, the message for missing data, the advice, the records. The
    // order of the strings is not checked by the compiler.
    return {QStringLiteral("BP"),
            QStringLiteral("BALANÇO PATRIMONIAL"),
            QStringLiteral("DADOS NÃO ENCONTRADOS E/OU BALANÇO NÃO FOI VISUALIZADO AINDA"),
            QStringLiteral("CONFERIR NOS ANEXOS DO DIÁRIO EM IMPRESSÃO/ANEXOS DO BALANÇO/ANEXOS 12 A 18/ VISUALIZAR O "
                           "BALANÇO PATRIMONIAL"),
            std::move(registros)};
}

// Runs the whole statement: the writers are built, handed over and used within this call, so
// `tabelas` and `conferir`, both parameters here, live long enough for the references kept in
// them.
void EscritorDemonstracoes::BP(TModuloGerador& dm, const TTabelas& tabelas, const TConferirFonte& conferir)
{
    dm.Gravar_Demonstracao(Demonstracao_BP(Registros_BP(dm, tabelas, conferir)));
    // CdsAux2 belongs to the module and not to this statement, so it is closed after use and the
    // sources of this balance are not left open in it. It can be closed only here, since each
    // surplus row reads the sheet again.
    dm.CdsAux2.Close();
}

// No check is passed, so the rule for the sources is the default one: those with a balance other
// than zero are written, with no message about journal entries.
void Escritores::GeraDCASP_BP(TModuloGerador& dm) { EscritorDemonstracoes::BP(dm, BP_::tabelas()); }

// Record 71 is part of these tables and so of what is passed on here, although the writer handles
// it inside record 70.
std::vector<TTabelaRegistro> Escritores::Tabelas_BP()
{
    // Uses the same code as Demonstracao_BP and the same tables as GeraDCASP_BP, which keeps the
    // description in step with the file.
    return EscritorDemonstracoes::Descrever(QStringLiteral("BP"), BP_::tabelas());
}
