/*
 * Gathers the public debts up to the end of a chosen month and prints them as a landscape
 * statement with totals. The constructor describes the fields of the in-memory DadosDivida and
 * lays out the report over it, once. Monta then checks its input, works out the two cut-off dates,
 * runs the query and copies the rows, rounded and captioned, into DadosDivida. ImprimeDivida calls
 * Monta, prints and closes the rows again. The header labels are members that Monta fills and the
 * report reads while printing, so Monta has to run first.
 */
#include "lrf/TDividaConsolidada.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "core/ImprimeRelatorio.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/text/Regional.h"

namespace TDividaConsolidada_ {

// The second section puts negative amounts in parentheses. Only VLRSALDOATUAL can need it, because
// the query wraps the other six amounts in ABS.
const QString kMascara = QStringLiteral("#,0.00;(#,0.00)");
const QString kTitulo = QStringLiteral("Demonstrativo da Dívida Pública");
// A4 landscape less the two 6.35 mm margins.
constexpr double kLargura = 297.0 - 2 * 6.35;

struct TTipo {
    const char* codigo;
    const char* legenda;
};
// Code '05' prints under the caption numbered 06, as the court's table has it.
const TTipo kTipos[] = {
    {"01", "01 – Dívida Mobiliária"},
    {"02", "02 – Dívida Contratual. de PPP"},
    {"03", "03 – Dívida Contratual de Financiamentos, Aquisição Financiada de Bens e Arrendamento Mercantil "
           "Financeiro"},
    {"04", "04 – Dívida Contratual de Empréstimos"},
    {"05", "06 – Dívida Contratual de Antecipação de Receita pela Venda a Termo de Bens e Serviços"},
    {"07", "07 – Dívida Contratual de Assunção, Reconhecimento e Confissão de Dívidas (LRF, art. 29, § 1º)"},
    {"09", "09 – Dívida Contratual de Parcelamento e Renegociação de Dívidas de Tributos"},
    {"10", "10 – Dívida Contratual de Parcelamento e Renegociação de Dívidas de Contribuições Previdenciárias"},
    {"11", "11 – Dívida Contratual de Parcelamento e Renegociação de Dívidas de Demais Contribuições Sociais"},
    {"12", "12 – Dívida Contratual de Parcelamento e Renegociação de Dívidas do FGTS"},
    {"13", "13 – Dívida Contratual de Parcelamento e Renegociação de Dívida com Instituição não Financeira"},
    {"15", "15 – Demais Dívidas Contratuais"},
    {"17", "17 – Precatórios Posteriores a 05/05/2000 (inclusive) - Vencidos e não Pagos"},
    {"18", "18 – Precatórios Posteriores a 05/05/2000 (Não incluídos na DC)"},
    {"19", "19 – Reestruturação da Dívida do Município"},
    {"20", "20 – Outras Dívidas"},
    {"21", "21 – Outras Operações de Crédito não Sujeitas ao Limite Para Fins de Contratação"},
    {"22", "22 – Operações Vedadas"},
    {"23", "23 – Precatórios Anteriores a 05/05/2000"},
};

// The amounts of a row, in the order of the printed columns.
const char* const kValores[] = {"VLRSALDOANTERIOR", "VLRCONTRATACAO",  "VLRENCAMPACAO", "VLRATUALIZACAO",
                                "VLRAMORTIZACAO",   "VLRCANCELAMENTO", "VLRSALDOATUAL"};
// Paired with kValores by index, so both lists must change together, along with the loops and the
// width that count seven columns. The order matters for printing only; the data set is always
// reached by field name.
const char* const kTitulosValores[] = {"Saldo Anterior", "Contratação",  "Encampação", "Atualização",
                                       "Amortização",    "Cancelamento", "Saldo Atual"};
// The text columns end here: the last one starts at 111 and is 40 wide.
constexpr double kValor0 = 151;
// The seven amounts share what is left of the page: 297 - 12.7 = 284.3 mm, less 151 gives 133.3,
// so about 19.04 mm each.
constexpr double kValorLargura = (kLargura - kValor0) / 7;

struct TColuna {
    const char* titulo;
    const char* campo;
    double x, w;
    bool quebra; // long texts wrap and make the row taller
};
// Positions and widths are in millimetres, and each x is the previous x plus its width (0 + 13 =
// 13, 13 + 15 = 28, and so on up to 151). Widening one column means moving those after it and
// kValor0 as well.
const TColuna kColunas[] = {
    {"Lei nº", "LEI", 0, 13, false},
    {"Data da Lei", "LEI_DATA", 13, 15, false},
    {"Tipo de Lançamento", "TIPO_LANCAMENTO", 28, 50, true},
    {"Subtipo", "SUBTIPO", 78, 12, false},
    {"Contrato", "NROCONTRATODIVIDA", 90, 21, true},
    {"Nome do Credor", "CREDOR", 111, 40, true},
};

// Movements are stored with their signs; the column sums keep them and the
// statement shows their magnitudes. "Each instalment balance" of a debt
// contracted through receipts carries the receipts of the months before:
// they are added once per instalment row of the balance at P.
const QString kSql = QStringLiteral(
    "SELECT X.LEI, X.LEI_DATA, X.NROCONTRATODIVIDA, X.TIPO_TCE, X.ORIGEM, X.NRODOCCREDOR, X.CREDOR, "
    "X.NDIV, X.ANODIV, "
    "ABS(COALESCE(X.SALDOANTERIOR, 0)) AS VLRSALDOANTERIOR, "
    "ABS(COALESCE(X.CONTRATACAO, 0)) AS VLRCONTRATACAO, "
    "ABS(COALESCE(X.AMORTIZACAO, 0)) AS VLRAMORTIZACAO, "
    "ABS(COALESCE(X.CANCELAMENTO, 0)) AS VLRCANCELAMENTO, "
    "ABS(COALESCE(X.ENCAMPACAO, 0)) AS VLRENCAMPACAO, "
    "ABS(COALESCE(X.ATUALIZACAO, 0)) AS VLRATUALIZACAO, "
    "CAST(COALESCE(X.SALDOANTERIOR, 0) + COALESCE(X.CONTRATACAO, 0) + COALESCE(X.AMORTIZACAO, 0) "
    "+ COALESCE(X.CANCELAMENTO, 0) + COALESCE(X.ENCAMPACAO, 0) + COALESCE(X.ATUALIZACAO, 0) "
    "AS NUMERIC(18,2)) AS VLRSALDOATUAL "
    "FROM (SELECT D.PKDIV, D.LEI, D.LEI_DATA, "
    "CASE WHEN D.NATUREZA = 2 "
    "THEN COALESCE(NULLIF(TRIM(C.CONTRATO_XML), ''), NULLIF(TRIM(C.CONTRATONUM), ''), NULLIF(TRIM(C.CODIGO), '')) "
    "ELSE COALESCE(NULLIF(TRIM(D.NATO_OUTROS), ''), NULLIF(TRIM(D.PROC_JUD_NUM), '')) END AS NROCONTRATODIVIDA, "
    "D.TIPO_TCE, D.ORIGEM, COALESCE(NULLIF(TRIM(F.INSMF), ''), F.ESTRANGEIRO_DOC) AS NRODOCCREDOR, "
    "F.NOME AS CREDOR, D.NDIV, D.ANODIV, "
    "CASE WHEN D.DATA_INSCR > :DTANT AND C.BALCO_DEBITO LIKE '71_310500' "
    "THEN ANT.SALDO + ANT.PARCELAS * COALESCE(REC.ANTES, 0) ELSE ANT.SALDO END AS SALDOANTERIOR, "
    "CASE WHEN D.DATA_INSCR > :DTANT AND C.BALCO_DEBITO LIKE '71_310500' "
    "THEN REC.ATE ELSE MOV.INSCRICAO END AS CONTRATACAO, "
    "MOV.AMORTIZACAO, MOV.CANCELAMENTO, MOV.ENCAMPACAO, MOV.ATUALIZACAO "
    "FROM DIVIDA D "
    "LEFT JOIN CONTRATOS C ON C.CODIGO = D.CONTRATO "
    "LEFT JOIN DESFOR F ON F.CODIF = D.CODIF "
    "LEFT JOIN (SELECT R.PKDIV, SUM(R.SALDO_ATUAL) AS SALDO, COUNT(*) AS PARCELAS "
    "FROM DIVIDA_PARCELA_RESUMO(:DTANT) R GROUP BY R.PKDIV) ANT ON ANT.PKDIV = D.PKDIV "
    "LEFT JOIN (SELECT P.PKDIV, "
    "SUM(CASE WHEN M.TIPO_LAN = 1 AND M.DTLAN > :DTANT THEN M.VALOR END) AS INSCRICAO, "
    "SUM(CASE WHEN M.TIPO_LAN IN (4, 7, 10, 17, 18, 19) AND M.DTLAN > :DTANT THEN M.VALOR END) AS AMORTIZACAO, "
    "SUM(CASE WHEN M.TIPO_LAN IN (3, 6, 9, 14, 16) AND M.DTLAN > :DTANT THEN M.VALOR END) AS CANCELAMENTO, "
    "SUM(CASE WHEN M.TIPO_LAN = 13 THEN M.VALOR END) AS ENCAMPACAO, "
    "SUM(CASE WHEN M.TIPO_LAN IN (2, 5, 8, 11, 12) AND M.DTLAN > :DTANT THEN M.VALOR END) AS ATUALIZACAO "
    "FROM DIVIDA_PARCELA P INNER JOIN DIVIDA_PARCELA_MOV M ON M.PKDIVPARC = P.PKDIVPARC "
    "WHERE M.DTLAN BETWEEN :INICIO AND :DTFIM GROUP BY P.PKDIV) MOV ON MOV.PKDIV = D.PKDIV "
    "LEFT JOIN (SELECT R.PKDIV, SUM(CASE WHEN R.DTLAN <= :DTANT THEN R.VAREC END) AS ANTES, "
    "SUM(R.VAREC) AS ATE "
    "FROM RECEIT R LEFT JOIN RECDIS RD ON RD.PK_RECDIS = R.FK_FICHA "
    "WHERE R.PKDIV IS NOT NULL AND R.DTLAN BETWEEN :INICIO AND :DTFIM "
    "AND (RD.CODRE IS NULL OR RD.CODRE NOT STARTING WITH '1321') "
    "GROUP BY R.PKDIV) REC ON REC.PKDIV = D.PKDIV "
    "WHERE D.EMPRESA >= 0 %1 AND D.DATA_INSCR <= :DTFIM "
    "AND (D.DATA_INSCR > :DTANT OR COALESCE(ANT.SALDO, 0) > 0)) X "
    "ORDER BY 2, 1, 3");

// Leaves a data set that is already open as it is, where reabre fetches its rows again.
void abre(TDataSet& ds)
{
    if (!ds.Active())
        ds.Open();
}

// The client record and the logo as they are now.
void reabre(TDataSet& ds)
{
    ds.Close();
    ds.Open();
}

} // namespace TDividaConsolidada_

// The connection may still be closed here: nothing is read until Monta, which opens it when
// needed.
TDividaConsolidada::TDividaConsolidada(TFDConnection* conexao)
{
    QDivida.setName(QStringLiteral("QDivida"));
    QDivida.setReadOnly(true);
    setConexao(conexao);
    DadosDivida.setName(QStringLiteral("DadosDivida"));
    criaDados();
    montaRelatorio();
}

TDividaConsolidada::~TDividaConsolidada() = default;

void TDividaConsolidada::setConexao(TFDConnection* conexao)
{
    // A given connection wins over the shared one of DM. It governs the debts query, and the
    // client record only when there is no DM; with a DM, Monta takes the exercise from
    // DM->CdsCliente whatever connection was passed.
    QDivida.setConnection(conexao ? conexao : (DM ? &DM->Conexao : nullptr));
}

QString TDividaConsolidada::TipoLancamento(const QString& tipoTce)
{
    const QString codigo = tipoTce.trimmed();
    // The match is exact after trimming, so "5" does not find "05". An empty result makes Monta
    // leave the debt out of the statement and its totals, so a new court code needs an entry in
    // kTipos before its debts appear.
    for (const TDividaConsolidada_::TTipo& t : TDividaConsolidada_::kTipos)
        if (codigo == QLatin1String(t.codigo))
            return QString::fromUtf8(t.legenda);
    return {};
}

QString TDividaConsolidada::Subtipo(const QString& origem)
{
    const QString o = origem.trimmed();
    if (o == QLatin1String("1"))
        return QStringLiteral("Interna");
    if (o == QLatin1String("2"))
        return QStringLiteral("Externa");
    // Unlike an unknown type, an unknown origin only leaves the column blank; the debt is still
    // listed.
    return {};
}

void TDividaConsolidada::criaDados()
{
    // Only describes the fields; Monta creates the data set from them on each run. A field that
    // Monta fills or the report prints must be defined here under the same name.
    TFieldDefs& defs = DadosDivida.FieldDefs();
    defs.Clear();
    defs.Add(QStringLiteral("LEI"), TFieldType::ftString, 20);
    defs.Add(QStringLiteral("LEI_DATA"), TFieldType::ftDate);
    defs.Add(QStringLiteral("NROCONTRATODIVIDA"), TFieldType::ftString, 30);
    // Has to hold the longest caption of kTipos, that of code 03, which takes 106 characters.
    defs.Add(QStringLiteral("TIPO_LANCAMENTO"), TFieldType::ftString, 120);
    defs.Add(QStringLiteral("SUBTIPO"), TFieldType::ftString, 10);
    defs.Add(QStringLiteral("NRODOCCREDOR"), TFieldType::ftString, 30);
    defs.Add(QStringLiteral("CREDOR"), TFieldType::ftString, 100);
    defs.Add(QStringLiteral("DIVIDA"), TFieldType::ftString, 25);
    // Two decimals here match the rescaling in Monta, which rounds halves away from zero: 10.005
    // is stored as 10.01 and -10.005 as -10.01.
    for (const char* v : {"VLRSALDOANTERIOR", "VLRCONTRATACAO", "VLRAMORTIZACAO", "VLRCANCELAMENTO", "VLRENCAMPACAO",
                          "VLRATUALIZACAO", "VLRSALDOATUAL"})
        defs.Add(QLatin1String(v), TFieldType::ftBCD, 2);
}

// Fills DadosDivida for one month and leaves it open on its first row; the result tells whether
// there is anything to print. An empty entity means all of them together. It can be called again
// with other arguments, as each run starts from an empty data set.
bool TDividaConsolidada::Monta(const QString& ateMes, const QString& entidade)
{
    namespace L = TDividaConsolidada_;
    // The month and the entity are checked before anything is read.
    const int mes = Regional::StrToInt(ateMes.trimmed());
    if (mes < 1 || mes > 12)
        throw EConvertError(QStringLiteral("Mês de referência inválido: \"%1\".").arg(ateMes));
    const QString codigoEntidade = entidade.trimmed();
    const bool umaEntidade = !codigoEntidade.isEmpty();
    // The 0 is only a filler for the consolidated case, where the statement has no EMPRESA
    // parameter to receive it.
    const qint64 empresa = umaEntidade ? Regional::StrToInt(codigoEntidade) : 0;

    // The exercise of the client record.
    int ano = 0;
    if (DM) {
        // Read afresh, so that an exercise changed since the data set was opened counts for this
        // run.
        L::reabre(DM->CdsCliente);
        if (!DM->CdsCliente.IsEmpty())
            ano = Regional::StrToInt(DM->CdsCliente.FieldByName(QStringLiteral("MEXER")).AsString().trimmed());
    } else {
        TFDQuery cliente(QDivida.Connection());
        cliente.setSQL(QStringLiteral("SELECT FIRST 1 MEXER FROM CADCLI"));
        cliente.Open();
        if (!cliente.IsEmpty())
            ano = Regional::StrToInt(cliente.FieldByName(QStringLiteral("MEXER")).AsString().trimmed());
    }
    // The year is still 0 when the client table has no row, so that case stops here too, before
    // any date is built from it.
    if (ano < 1)
        throw EConvertError(QStringLiteral("Exercício do cliente não informado."));

    // For month 3 of 2024 the period ends on 31/03/2024 and the previous balance is taken at
    // 29/02/2024. January has no earlier month in its year, so for month 1 of 2024 the previous
    // balance is that of 31/12/2023.
    DataFim = QDate(ano, mes, Ultimo_Dia_Mes(mes, ano));
    DataAnterior = mes == 1 ? QDate(ano - 1, 12, 31) : QDate(ano, mes - 1, Ultimo_Dia_Mes(mes - 1, ano));
    ppLbldtfim = QStringLiteral("Período: ") + Regional::DateToStr(DataFim);
    // The header shows this label only when the figures cover all entities; for a single one it
    // prints as blank.
    pplblconsolidado = umaEntidade ? QString() : QStringLiteral("CONSOLIDADO");

    QDivida.Close();
    // The marker becomes the entity filter or nothing. The statement keeps debts registered up to
    // DTFIM that are either newer than DTANT or still had a positive balance at DTANT, so a debt
    // settled in an earlier month drops out. Rows come ordered by law date, law and contract
    // number, and the copy below keeps that order.
    QDivida.setSQL(L::kSql.arg(umaEntidade ? QStringLiteral("AND D.EMPRESA = :EMPRESA") : QString()));
    // The three dates work together: INICIO and DTFIM bound the movements that are read at all,
    // and DTANT separates what the previous balance already holds from the chosen month. With
    // March 2024, an amortization dated 10 February is left out of the amortization column,
    // because the balance at 29 February carries it.
    QDivida.ParamByName(QStringLiteral("INICIO")).setValue(Variant(QDate(ano, 1, 1)));
    QDivida.ParamByName(QStringLiteral("DTANT")).setValue(Variant(DataAnterior));
    QDivida.ParamByName(QStringLiteral("DTFIM")).setValue(Variant(DataFim));
    if (umaEntidade)
        QDivida.ParamByName(QStringLiteral("EMPRESA")).setValue(Variant(empresa));
    TFDConnection* c = QDivida.Connection();
    if (c && !c->Connected())
        c->Open();
    QDivida.Open();

    // Only the debts whose court type has a caption are listed.
    DadosDivida.Close();
    // Created anew on each run, so rows of an earlier month or entity cannot mix with these.
    DadosDivida.CreateDataSet();
    const auto texto = [this](const char* campo) { return QDivida.FieldByName(QLatin1String(campo)).AsString(); };
    for (QDivida.First(); !QDivida.Eof(); QDivida.Next()) {
        const QString tipo = TipoLancamento(texto("TIPO_TCE"));
        // Skipped before Append, so that no half-filled row is left behind.
        if (tipo.isEmpty())
            continue;
        DadosDivida.Append();
        for (const char* campo : {"LEI", "NROCONTRATODIVIDA", "NRODOCCREDOR", "CREDOR"})
            DadosDivida.FieldByName(QLatin1String(campo)).setAsString(texto(campo).trimmed());
        const TField& data = QDivida.FieldByName(QStringLiteral("LEI_DATA"));
        // A debt without a law date keeps a null date in the copy instead of a made-up one.
        if (!data.IsNull())
            DadosDivida.FieldByName(QStringLiteral("LEI_DATA")).setAsDate(data.AsDate());
        DadosDivida.FieldByName(QStringLiteral("TIPO_LANCAMENTO")).setAsString(tipo);
        DadosDivida.FieldByName(QStringLiteral("SUBTIPO")).setAsString(Subtipo(texto("ORIGEM")));
        DadosDivida.FieldByName(QStringLiteral("DIVIDA"))
            .setAsString(texto("NDIV").trimmed() + QLatin1Char('/') + texto("ANODIV").trimmed());
        // Two decimals, so that the totals are the sums of what is printed.
        for (const char* campo : L::kValores)
            DadosDivida.FieldByName(QLatin1String(campo))
                .setAsBCD(QDivida.FieldByName(QLatin1String(campo)).AsBCD().rescaled(2, RoundingMode::HalfAwayFromZero));
        DadosDivida.Post();
    }
    // From here on the report needs only the copy, so the query need not stay open during
    // printing.
    QDivida.Close();
    // Folds the appended rows into the base data, so they no longer count as pending changes.
    DadosDivida.MergeChangeLog();
    // The cursor is on the last appended row at this point.
    DadosDivida.First();
    // Also false when the query did return debts but none of them had a type listed in kTipos.
    return !DadosDivida.IsEmpty();
}

// Returns false, after telling the user, when there is nothing to list, and true once the report
// call has returned. Errors raised by Monta for a bad month or a missing exercise pass through to
// the caller.
bool TDividaConsolidada::ImprimeDivida(const QString& ateMes, const QString& entidade)
{
    if (!Monta(ateMes, entidade)) {
        DadosDivida.Close();
        Mostra_Mensagem(QStringLiteral("Sem dados de Dívida Consolidada!!!"), mtInformation, {mbOK});
        return false;
    }
    if (DM) {
        // Monta has just refreshed the client record, so it only has to be open; the logo was not
        // touched there and is read again.
        TDividaConsolidada_::abre(DM->CdsCliente);
        TDividaConsolidada_::reabre(DM->qrLogo);
        // The logo prints only where the suite says so.
        if (TReportElement* logo = rel_divida.pageHeader.find(QStringLiteral("ppLogo")))
            logo->visible = !DM->qrLogo.IsEmpty()
                            && DM->qrLogo.FieldByName(QStringLiteral("MOSTRA")).AsString() == QLatin1String("S");
    }
    // Set for each print, because the report object is reused; the footer shows this moment.
    rel_divida.printDateTime = Relogio::agora();
    Imprime_Relatorio(rel_divida);
    // Closed only after the report call, since the bands read these rows. A caller that wants the
    // rows themselves calls Monta directly.
    DadosDivida.Close();
    return true;
}

// Runs once, from the constructor. The bands keep the address of DadosDivida and the header
// expressions capture this object, so it has to stay where it was built for as long as the report
// is used.
void TDividaConsolidada::montaRelatorio()
{
    namespace L = TDividaConsolidada_;
    TReport& r = rel_divida;
    TClientDataSet* dados = &DadosDivida;
    r.dataSet = dados;
    r.page.paper = QPageSize::A4;
    r.page.orientation = QPageLayout::Landscape;
    r.output.documentTitle = L::kTitulo;
    r.output.defaultFileName = QStringLiteral("Divida_Consolidada");

    const TReportFont f7{.family = QStringLiteral("DejaVu Sans Condensed"), .size = 7};
    const TReportFont f7b{.family = QStringLiteral("DejaVu Sans Condensed"), .size = 7, .bold = true};
    const TReportFont f8{.size = 8};
    const TReportFont f8b{.size = 8, .bold = true};

    // Header: the logo and the client, the page, the title, the period, the
    // consolidated label and the column headings.
    TReportBand& cab = r.pageHeader;
    cab.height = 41;
    // Decided at construction: an object built before DM exists prints without logo and client
    // data for its whole life, and the search for ppLogo in ImprimeDivida then finds nothing.
    if (DM) {
        cab.addImageField(&DM->qrLogo, QStringLiteral("LOGO"), 0, 0, 22, 18).name = QStringLiteral("ppLogo");
        TDataSet* cliente = &DM->CdsCliente;
        cab.addField(cliente, QStringLiteral("CLNT1"), 25, 0, 190, 6, {.size = 12, .bold = true});
        cab.addText(QStringLiteral("CNPJ:"), 25, 7, 10, 4, f8);
        cab.addField(cliente, QStringLiteral("CGC"), 35, 7, 60, 4, f8);
        cab.addField(cliente, QStringLiteral("ENDERE"), 25, 11, 190, 4, f8);
        cab.addText(QStringLiteral("Exercício:"), 222, 5, 17, 4, f8);
        cab.addField(cliente, QStringLiteral("MEXER"), 239, 5, 20, 4, f8);
    }
    cab.addSystemValue(TReportSystem::PageNofM, L::kLargura - 40, 0, 40, 4, f8, TReportAlign::Right);
    cab.addText(L::kTitulo, 0, 19, L::kLargura, 6, {.size = 12, .bold = true}, TReportAlign::Center);
    // An expression and not a fixed text, because the label is still empty now and gets its value
    // in Monta.
    TReportExpression& periodo = cab.addExpression([this] { return Variant(ppLbldtfim); }, 0, 26, 80, 4.5, f8b);
    periodo.name = QStringLiteral("ppLbldtfim");
    TReportExpression& consolidado = cab.addExpression([this] { return Variant(pplblconsolidado); }, L::kLargura - 80,
                                                       26, 80, 4.5, f8b, TReportAlign::Right);
    consolidado.name = QStringLiteral("pplblconsolidado");
    cab.addLine(0, 31.5, L::kLargura, 0, 0.3);
    // One millimetre less than the column keeps neighbouring texts apart; the detail fields use
    // the same positions, so headings and values line up.
    for (const L::TColuna& c : L::kColunas)
        cab.addText(QString::fromUtf8(c.titulo), c.x, 33.5, c.w - 1, 4, f7b);
    // A little smaller: the amounts' headings are nearly as wide as their columns.
    const TReportFont f65b{.family = QStringLiteral("DejaVu Sans Condensed"), .size = 6.5, .bold = true};
    // The seventh heading starts at 151 + 6 × 19.04, about 265.3 mm, and ends at the right margin
    // of 284.3.
    for (int i = 0; i < 7; ++i)
        cab.addText(QString::fromUtf8(L::kTitulosValores[i]), L::kValor0 + i * L::kValorLargura, 33.5,
                    L::kValorLargura, 4, f65b, TReportAlign::Right);
    cab.addLine(0, 39.5, L::kLargura, 0, 0.3);

    // Detail: one debt per row; long texts wrap.
    TReportBand& det = r.detail;
    det.height = 4.5;
    for (const L::TColuna& c : L::kColunas) {
        TReportField& f = det.addField(dados, QLatin1String(c.campo), c.x, 0.5, c.w - 1, 4, f7);
        f.wordWrap = c.quebra;
        // Wrapping and stretching go together: a long creditor name continues on further lines and
        // the row grows with it, beyond the 4.5 mm set above.
        f.stretch = c.quebra;
        if (QLatin1String(c.campo) == QLatin1String("LEI_DATA"))
            f.displayFormat = QStringLiteral("dd/mm/yyyy");
    }
    // Six columns show magnitudes while the current balance was summed with the stored signs. A
    // previous balance of 1000.00 with an amortization stored as -200.00 prints as 1000.00, 200.00
    // and 800.00, so a row cannot be checked by simply adding across it.
    for (int i = 0; i < 7; ++i)
        det.addField(dados, QLatin1String(L::kValores[i]), L::kValor0 + i * L::kValorLargura, 0.5, L::kValorLargura,
                     4, f7, TReportAlign::Right)
            .displayFormat = L::kMascara;

    // Summary: the totals of the seven amounts.
    TReportBand& tot = r.summary;
    tot.height = 7;
    tot.addLine(0, 0.5, L::kLargura, 0, 0.3);
    tot.addText(QStringLiteral("Total"), 0, 1.5, 40, 4.5, f7b);
    // Adds up the stored two-decimal values of DadosDivida, each total under its own column.
    for (int i = 0; i < 7; ++i)
        tot.addAggregate(QLatin1String(L::kValores[i]), nullptr, L::kValor0 + i * L::kValorLargura, 1.5,
                         L::kValorLargura, 4.5, f7b)
            .displayFormat = L::kMascara;

    // Footer: the product and when it was printed.
    TReportBand& rod = r.pageFooter;
    rod.height = 7;
    rod.addLine(0, 0.5, L::kLargura, 0, 0.2);
    // Read at construction, so a changed setting shows only in a report object created afterwards.
    rod.addText(Le_Configuracao_Modulo().AutorRelatorios, 0, 2, 150, 4, f8);
    rod.addText(QStringLiteral("Impresso em:"), L::kLargura - 52, 2, 20, 4, f8, TReportAlign::Right);
    // The label above ends 32 mm from the right margin and this value starts at 31, which leaves
    // one millimetre between them.
    rod.addSystemValue(TReportSystem::PrintDateTime, L::kLargura - 31, 2, 31, 4, f8, TReportAlign::Right);
}
