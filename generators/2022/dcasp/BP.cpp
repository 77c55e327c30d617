// 5.04 BP: the patrimonial balance, its totals and the sources of its surplus.
// Unlike 2023: record 71 sends the source of three digits and the one of
// seven; each source is checked, and a zero row is left out only for the
// sources that may be zero, a source below 100 always; a record-10 sheet of
// an older make, without the biological assets, stops the file.
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

#include "core/Funcoes.h"
#include "core/FuncoesMensagens.h"

#include <QDate>

namespace BP_2022_ {

using EscritorDemonstracoes::Coluna;
using EscritorDemonstracoes::TLinhaPlanilha;

// The record-10 sheet printed before the accounting module kept the
// biological assets: the file is not written.
struct TBalancoAntigo {};

// The source of seven digits the sheet keeps, or else the three-digit
// one's; a sheet without that column has none of its own.
QString fonte7(const TLinhaPlanilha& l)
{
    // The pointer is null when the sheet has no such column, and the code then goes straight to
    // the conversion below.
    if (const TField* f = l.cds.FindField(QStringLiteral("COD_FONTE_RECURSOS23"))) {
        bool inteiro = false;
        const QString fonte = f->AsString().trimmed();
        // A text that is no number converts to 0 and clears the flag, so an empty, zero or
        // non-numeric value falls through to the conversion. For example, " 1500000 " is returned
        // as "1500000", while "0" or "" is not used.
        if (fonte.toLongLong(&inteiro) != 0 && inteiro)
            return fonte;
    }
    // Reached in two cases, a sheet without the column and a column without a usable number, so
    // record 71 takes its longer code from the three-digit one in both.
    return TdmGera2022::Converter_Fonte_7Digitos(EscritorDemonstracoes::Coluna_Planilha(l, "COD_FONTE_RECURSOS"));
}

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const EscritorDemonstracoes::TTabelas& tabelas()
{
    // Record 71 must stay last: GeraDCASP_BP takes its fields with back() to write them under
    // record 70. The other entries are queued in the order they stand here, so a new record goes
    // before 71.
    static const EscritorDemonstracoes::TTabelas t = {
        {"10",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_ATV_CIRC_CAIXA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_CIRC_CAIXA">},
             {.nome = "VL_ATV_CIRC_CRED", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_CIRC_CRED">},
             {.nome = "VL_ATV_CIRC_DEMAIS_CRED", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_CIRC_DEMAIS_CRED">},
             {.nome = "VL_ATV_CIRC_INVEST_APLIC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_CIRC_INVEST_APLIC">},
             {.nome = "VL_ATV_CIRC_ESTOQUES", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_CIRC_ESTOQUES">},
             {.nome = "VL_ATV_CIRC_ATIVO_BIO", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_CIRC_ATIVO_BIO">},
             {.nome = "VL_ATV_CIRC_MANTI_VENDA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_CIRC_MANTI_VENDA">},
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
             {.nome = "COD_FONTE_RECURSOS", .tipo = u"IN", .tamanho = 3, .valor = Coluna<"COD_FONTE_RECURSOS">},
             {.nome = "COD_FONTE_RECURSOS23", .tipo = u"IN", .tamanho = 7, .valor = fonte7},
             {.nome = "VL_SUPDEF_POR_FONTE", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_SUPDEF_POR_FONTE">},
         }},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    // Record 71 is described like the others, although GeraDCASP_BP gives it no entry of its own
    // when writing.
    return EscritorDemonstracoes::Descrever(QStringLiteral("BP"), tabelas());
}

// The sources whose zero row is not sent.
bool zero_omitido(const QString& fonte)
{
    static const QStringList fontes = {QStringLiteral("188"), QStringLiteral("189"), QStringLiteral("231"),
                                       QStringLiteral("232"), QStringLiteral("233"), QStringLiteral("234"),
                                       QStringLiteral("235"), QStringLiteral("236")};
    // The comparison is by text, so the caller trims the code first; "188 " with its blank would
    // not be found and its zero row would be sent.
    return fontes.contains(fonte);
}

// The journal entries of the surplus's accounts that carry the source, as
// the log lists them; a code of any width is compared, not cut to fit.
QString lancamentos(TdmGera2022& dm, const QString& fonte)
{
    // An account beginning with 1 or 2 counts when its indicator is F, taken from the entry itself
    // or, if that is empty, from the chart; 6311 and 6317 count whatever the indicator. The source
    // is the second digit of FONCODIGO padded to two, then the last two of VINGRUPO padded to
    // three: "1" and "88" become "01" and "088", giving "188". The date has only an upper bound,
    // so entries of earlier years are listed as well.
    dm.Abrir_Consulta(
        QStringLiteral(
            "SELECT C.SEQUENCIA FROM CONDIA_TCE C JOIN CONPLA_TCE PA ON PA.BALCO = C.BALCO "
            "WHERE (((C.BALCO STARTING WITH '1' OR C.BALCO STARTING WITH '2') "
            "AND COALESCE(NULLIF(C.ISF, ''), PA.IDENTIFICADOR_SUP_FINAN) = 'F') "
            "OR C.BALCO STARTING WITH '6311' OR C.BALCO STARTING WITH '6317') "
            "AND NOT (C.BALCO STARTING WITH '23') AND CAST(C.IE AS INTEGER) <= 34 AND C.DATAE <= :FIM "
            "AND SUBSTRING(LPAD(COALESCE(C.FONCODIGO, '00'), 2, '0') FROM 2 FOR 1) "
            "|| SUBSTRING(LPAD(COALESCE(C.VINGRUPO, '000'), 3, '0') FROM 2 FOR 2) = CAST(:FONTE AS VARCHAR(20)) "
            "ORDER BY C.SEQUENCIA"),
        dm.CdsAux8, {{QStringLiteral("FIM"), Variant(QDate(2022, 12, 31))}, {QStringLiteral("FONTE"), Variant(fonte)}});
    // CdsAux8 is used because the caller is in the middle of walking CdsAux2 under a current row
    // of CdsAux1; opening the query in either would lose that position.
    QStringList numeros;
    for (dm.CdsAux8.First(); !dm.CdsAux8.Eof(); dm.CdsAux8.Next())
        numeros << QString::number(dm.CdsAux8.FieldByName(QStringLiteral("SEQUENCIA")).AsInteger());
    dm.CdsAux8.Close();
    // The list is held to 4096 characters. With no entry found it is empty, and the log message
    // keeps its label with nothing after it.
    return numeros.join(QLatin1Char(',')).left(4096);
}

// The surplus: the current row of CdsAux1; its sources: the sheet in CdsAux2,
// checked and written again under every surplus row. The file's last line
// is the last source of the last surplus row, when it is sent.
void registros70e71(TdmGera2022& dm, const EscritorDemonstracoes::TTabelaPlanilha& campos70,
                    const EscritorDemonstracoes::TTabelaPlanilha& campos71)
{
    // PulaLinha false marks the last surplus row. It is read before anything is written and kept
    // for the whole loop over the sources.
    const bool ultimo70 = !dm.PulaLinha;
    // The surplus line takes its line end even on the last row, since source lines may follow it.
    dm.Gravar_Linha(Formata_Registro(campos70, TLinhaPlanilha{dm.CdsAux1}), true);
    // The check comes after the surplus is written, so a missing or empty sheet of sources costs
    // only the records 71. Active is tested first, so IsEmpty is asked of an open dataset only.
    if (!dm.CdsAux2.Active() || dm.CdsAux2.IsEmpty())
        return;
    // Orders the sources by code under each surplus. It is set before First, so that the walk
    // starts at the first row of this order.
    dm.CdsAux2.setIndexFieldNames(QStringLiteral("TIPO_REGISTRO;COD_FONTE_RECURSOS"));
    const int fontes = dm.CdsAux2.RecordCount();
    int n = 0;
    for (dm.CdsAux2.First(); !dm.CdsAux2.Eof(); dm.CdsAux2.Next()) {
        // The counter moves only under the last surplus row, because && stops before ++n on the
        // others. With three sources, n reaches 3 at the third one there, and that line alone goes
        // without its end. It counts ahead of the tests below, so sources left out are counted too
        // and n stays in step with RecordCount.
        const bool ultima = ultimo70 && ++n == fontes;
        const TLinhaPlanilha l{dm.CdsAux2};
        const QString fonte = EscritorDemonstracoes::Coluna_Planilha(l, "COD_FONTE_RECURSOS").trimmed();
        // A non-empty answer means the source was refused. This only logs: the row goes on to the
        // tests below and can still be written. As the sheet is walked again for each surplus row,
        // the same source is logged once per surplus row.
        if (!TdmGera2022::Validar_Fonte_Recurso(fonte).isEmpty())
            dm.Gravar_Log({QStringLiteral("(71) FONTE INVÁLIDA"), QStringLiteral("FONTE: ") + fonte,
                           QStringLiteral("VERIFICAR NOS LANÇAMENTOS DE ROTINA DO DIÁRIO! LANÇAMENTOS: ")
                               + lancamentos(dm, fonte)
                               + QStringLiteral(". APÓS CORRIGIR, IMPRIMIR O BALANÇO PATRIMONIAL NOVAMENTE NO "
                                                "MÓDULO DIÁRIO!"),
                           false});
        // Both conditions are needed: "188" with a zero amount is left out, while "188" with
        // 10.00, or "100" with zero, is still sent.
        if (zero_omitido(fonte) && dm.CdsAux2.FieldByName(QStringLiteral("VL_SUPDEF_POR_FONTE")).AsCurrency() == Decimal())
            continue;
        // A source that is no number is no court source either.
        bool inteiro = false;
        // Here the amount does not matter: "99" is dropped even with a balance, and "100" is the
        // lowest code that passes. The row has already gone through the validity check, so a
        // refused code is in the log although no line is written for it.
        if (fonte.toInt(&inteiro) < 100 || !inteiro)
            continue;
        dm.Gravar_Linha(Formata_Registro(campos71, l), !ultima);
    }
}

} // namespace BP_2022_

// Turns each table into a record description, with closures for what must happen before or during
// its writing, and leaves the running to Gravar_Demonstracao. Records 70 and 71 form a single
// entry, as the sources are repeated under each surplus. The one early exit is the exception for
// an older sheet, caught below.
void TdmGera2022::GeraDCASP_BP()
{
    // A reference to the static tables, not a copy: the closures below keep references to its
    // entries and run after the loop that made them has ended.
    const EscritorDemonstracoes::TTabelas& tabelas = BP_2022_::tabelas();
    const QString indice = QStringLiteral("TIPO_REGISTRO");
    std::vector<TRegistroDemonstracao> registros;
    for (const EscritorDemonstracoes::TRegistroPlanilha& r : tabelas) {
        const QLatin1String tipo(r.tipo);
        // Record 71 is written by registros70e71; an entry here would send the sources a second
        // time, outside their surplus.
        if (tipo == QLatin1String("71"))
            continue;
        if (tipo == QLatin1String("70")) {
            // The first closure writes the surplus with its sources; the second loads the sheet
            // those sources come from. They meet only through CdsAux2, so nothing else may reuse
            // that dataset while the rows of record 70 are being written.
            registros.push_back({QString::fromLatin1(r.tipo), indice,
                                 [this, &r, &tabelas] { BP_2022_::registros70e71(*this, r.campos, tabelas.back().campos); },
                                 [this] {
                                     // The name joins the record, tipoDCASP and the year, so with
                                     // AnoAtu "2022" it ends in "_2022.XML". The sheet goes to
                                     // CdsAux2 because CdsAux1 holds the surplus rows.
                                     Carregar_XMLForFiles(QStringLiteral("BP_REG71_") + tipoDCASP + QLatin1Char('_')
                                                              + AnoAtu + QStringLiteral(".XML"),
                                                          CdsAux2);
                                 }});
            continue;
        }
        // The remaining records are plain copies of their sheet, one table each, and need no
        // writer of their own.
        registros.push_back(EscritorDemonstracoes::Copia(*this, r, indice));
        // back() is the entry just added, so this has to stay after the push_back.
        if (tipo == QLatin1String("10"))
            registros.back().preparar = [this] {
                // Only the presence of the column is tested, not its amount: a sheet that has the
                // column with a zero in it is accepted. The sheet of record 10 must already be in
                // CdsAux1 when this runs.
                if (CdsAux1.FindField(QStringLiteral("VL_ATV_CIRC_ATIVO_BIO")))
                    return;
                // The user is told here, before the throw, because the handler below closes the
                // file without any message.
                Mostra_Mensagem(QStringLiteral("Módulo Diário/Razão - Anexo 14 - Balanço Patrimonial deve ser "
                                               "impresso(em tela)!"),
                                mtWarning, {mbOK});
                // A plain return would end just this preparation and let the writing go on; the
                // exception leaves Gravar_Demonstracao altogether. Its type is private to this
                // balance and carries no data, so the handler cannot mistake another error for it.
                throw BP_2022_::TBalancoAntigo{};
            };
    }
    // Only the older sheet is handled here. Any other exception passes on to the caller without
    // the clean-up below.
    try {
        Gravar_Demonstracao(
            {QStringLiteral("BP"),
             QStringLiteral("BALANÇO PATRIMONIAL"),
             QStringLiteral("DADOS NÃO ENCONTRADOS E/OU BALANÇO NÃO FOI VISUALIZADO AINDA"),
             QStringLiteral("CONFERIR NOS ANEXOS DO DIÁRIO EM IMPRESSÃO/ANEXOS DO BALANÇO/ANEXOS 12 A 18/ VISUALIZAR O "
                            "BALANÇO PATRIMONIAL"),
             registros});
    } catch (const BP_2022_::TBalancoAntigo&) {
        // Nothing written: the file is closed empty, so that the next
        // writer's opens on its own.
        CdsAux1.Close();
        // The throw skips whatever Gravar_Demonstracao would still have done with the shared
        // datasets, so their state is reset by hand. An index left on CdsAux1 or a filter left on
        // CdsAux could reorder or hide rows for the next code that uses them.
        CdsAux1.setIndexFieldNames(QString());
        CdsAux.setFiltered(false);
        CdsAux.setFilter(QString());
        // The flag is shared by the writers, and registros70e71 reads false as the last row, so it
        // is put back to true before leaving.
        PulaLinha = true;
        Fechar_Arquivo();
    }
    // The sheet of sources stays open across all the surplus rows and is closed here once, both
    // after a normal run and after the older sheet was turned away.
    CdsAux2.Close();
}
