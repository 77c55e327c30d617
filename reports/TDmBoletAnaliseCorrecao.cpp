// The printed inconsistencies of the cash bulletin and the correction of the
// payment orders and cheques of a failed day.
#include "reports/TDmBoletAnalise.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/ImprimeRelatorio.h"
#include "core/TDM.h"
#include "log/TLogDB.h"
#include "platform/db/TFDConnection.h"
#include "platform/text/Regional.h"
#include "platform/ui/IDialogService.h"

namespace TDmBoletAnaliseCorrecao_ {

// The second section covers negative amounts, so a shortfall prints with a leading minus, and both
// sections keep two decimals.
const QString kMascara = QStringLiteral("#,0.00;-#,0.00");
// Letter paper less the two 6.35 mm margins.
constexpr double kLargura = 215.9 - 2 * 6.35;

// The amounts' columns of the inconsistency report, after the labels.
constexpr double kRotulo = 58;
constexpr double kColuna = (kLargura - kRotulo) / 6;
// Left edge of amount column `i`, counted from 0: column 2 starts at 58 + 2 * 24.2 = 106.4 mm, and
// column 5 ends exactly at the right margin.
double coluna(int i)
{
    return kRotulo + i * kColuna;
}

// Rounds to cents with halves going away from zero, so 0.005 becomes 0.01 and -0.005 becomes
// -0.01. It serves to decide whether a difference counts, not to change the amount printed.
Decimal centavos(const Decimal& v)
{
    return v.rescaled(2, RoundingMode::HalfAwayFromZero);
}

// A null amount reads as zero, so the subtractions and zero tests on the query rows need no null
// check of their own.
Decimal moeda(TDataSet& ds, const char* campo)
{
    const TField& f = ds.FieldByName(QLatin1String(campo));
    return f.IsNull() ? Decimal() : f.AsCurrency();
}

// An open dataset is left as it is, which keeps the rows of the last run instead of querying
// again.
void abreSeFechado(TDataSet& ds)
{
    if (!ds.Active())
        ds.Open();
}

// The client base's number, where the database holds several.
QString base(const char* tabela)
{
    // The fragment starts with AND, so it has to follow a condition: that is why the order query
    // carries a bare `where 1 = 1`. Statements without a table alias, such as the updates, pass an
    // empty name.
    return Filtro_DB(QLatin1String(tabela), QStringLiteral("AND"));
}

// What a payment order's linked parcels paid on the day (:DIA), by the
// order's number or by its key.
QString pagoNoDia(const char* ligacao)
{
    // A scalar subquery, used both in select lists and in having clauses. `ligacao` ties the alias
    // `l` to an alias of the enclosing query, so it must name one that exists there. Each parcel
    // is cast to cents before summing, to match the cheque totals it is compared with. When
    // nothing was paid on the day the result is null, hence the coalesce around it in the
    // comparisons.
    return QStringLiteral("(select sum(cast(s.vapag as numeric(14,2))) from subord l "
                          "inner join dessub s on s.pkemp = l.pkemp and s.numsub = l.numsub "
                          "and s.db = l.db "
                          "where ")
           + QLatin1String(ligacao) + QStringLiteral(" and l.comp = 'S' and s.dtpag = :DIA)");
}

// A question of the correction, in a box of its own.
bool pergunta(const QString& texto)
{
    // Any answer other than Yes counts as a refusal, so no correction starts without an explicit
    // consent.
    return DialogService().MessageBox(texto, QStringLiteral("Atenção"), MessageBoxIcon::Question,
                                      MessageBoxButtons::YesNo)
           == IDYES;
}

} // namespace TDmBoletAnaliseCorrecao_

// Shows or hides the logo on both reports according to the MOSTRA flag. Both print methods call it
// just before output, so the flag is taken from qrLogo at print time and not when the layout was
// built.
void TDmBoletAnalise::ligaLogo()
{
    if (!DM)
        return;
    TDmBoletAnaliseCorrecao_::abreSeFechado(DM->qrLogo);
    DM->qrLogo.First();
    // The emptiness test comes first so that the field is not read when there is no logo row; the
    // logo is then hidden.
    const bool mostra =
        !DM->qrLogo.IsEmpty() && DM->qrLogo.FieldByName(QStringLiteral("MOSTRA")).AsString() == QLatin1String("S");
    // An image pointer stays null when its page header was built without DM, so each one is
    // tested.
    for (TReportImage* img : {m_logo1, m_logo2})
        if (img)
            img->visible = mostra;
}

// Builds the part of the page header that both reports share and hands back in `y` the height
// where the caller goes on. The client name is left blank here and filled in before each printing.
void TDmBoletAnalise::cabecalho(TReport& r, const QString& titulo, double largura, double& y)
{
    TReportBand& cab = r.pageHeader;
    TReportImage* logo = nullptr;
    if (DM)
        logo = &cab.addImageField(&DM->qrLogo, QStringLiteral("LOGO"), 0, 0, 24, 18);
    TReportText& cli = cab.addText(QString(), 27, 1, largura - 27, 7, {.size = 13, .bold = true});
    cab.addText(titulo, 27, 9, largura - 27, 6, {.size = 11, .bold = true});
    // The report's address decides which set of pointers is kept; a third report built through
    // here would overwrite those of RELATORIO2.
    if (&r == &relatorio) {
        m_logo1 = logo;
        CLI = &cli;
    } else {
        m_logo2 = logo;
        m_cli2 = &cli;
    }
    // One millimetre below the 18 mm logo.
    y = 19;
}

// Builds the layout once; the figures come later, from fields and callbacks evaluated for each row
// of Query1. It also sets CLI and PERIODO, which bBtnImprimir_Click writes to, so it has to run
// before the first printing.
void TDmBoletAnalise::montaRelatorio()
{
    TReport& r = relatorio;
    r.dataSet = &Query1;
    r.page.paper = QPageSize::Letter;
    r.page.orientation = QPageLayout::Portrait;
    r.output.documentTitle = QStringLiteral("RELATÓRIO DE INCONSISTÊNCIA");
    r.output.defaultFileName = QStringLiteral("Inconsistencias_Boletim_Caixa");
    r.output.maximized = true;

    const TReportFont f8{.size = 8};
    const TReportFont f8b{.size = 8, .bold = true};
    double y = 0;
    cabecalho(r, QStringLiteral("RELATÓRIO DE INCONSISTÊNCIA"), TDmBoletAnaliseCorrecao_::kLargura, y);
    TReportBand& cab = r.pageHeader;
    PERIODO = &cab.addText(QString(), 27, 15, TDmBoletAnaliseCorrecao_::kLargura - 27, 5, {.size = 9});
    // Two levels of headings: the side over its two columns.
    const double t = y + 1;
    cab.addLine(0, t, TDmBoletAnaliseCorrecao_::kLargura, 0, 0.3);
    cab.addText(QStringLiteral("DATA"), 0, t + 5.5, 30, 4.5, f8b);
    const char* grupos[] = {"DESPESA", "RECEITA", "TRANSFERENCIA"};
    const char* colunas[] = {"PAGA", "RETIRADA", "DIGITADA", "DEPOSITADA", "CREDITADA", "DEBITADA"};
    // Group `g` spans columns 2g and 2g + 1: RECEITA (g = 1) starts at 106.4 mm and is 48.4 mm
    // wide. The rule beneath is 1 mm shorter at each end, which leaves a gap between neighbouring
    // groups.
    for (int g = 0; g < 3; ++g) {
        cab.addText(QLatin1String(grupos[g]), TDmBoletAnaliseCorrecao_::coluna(2 * g), t + 0.5,
                    2 * TDmBoletAnaliseCorrecao_::kColuna, 4.5, f8b, TReportAlign::Center);
        cab.addLine(TDmBoletAnaliseCorrecao_::coluna(2 * g) + 1, t + 5, 2 * TDmBoletAnaliseCorrecao_::kColuna - 2, 0,
                    0.2);
    }
    for (int c = 0; c < 6; ++c)
        cab.addText(QLatin1String(colunas[c]), TDmBoletAnaliseCorrecao_::coluna(c), t + 5.5,
                    TDmBoletAnaliseCorrecao_::kColuna, 4.5, f8b, TReportAlign::Right);
    cab.addLine(0, t + 10.5, TDmBoletAnaliseCorrecao_::kLargura, 0, 0.3);
    // The header starts its headings at t = 20 and so ends at 31.5 mm, just below the closing
    // rule.
    cab.height = t + 11.5;

    // A group per month, its name in bold.
    TReportGroup& mes = r.addGroup(QStringLiteral("mes"));
    mes.header.height = 6;
    mes.header.addField(&Query1, QStringLiteral("mes"), 0, 1, 60, 5, {.size = 9, .bold = true});

    // Only failed days, each in four lines.
    TReportBand& det = r.detail;
    det.height = 20;
    // Decides whether the day is printed and works out its differences into m_dif, which the
    // expressions further down read. The state belongs to the current row: on a skipped day it
    // keeps the values of an earlier one, which does no harm because the band is hidden.
    det.beforePrint = [this](TReportBand& b) {
        b.visible = Query1.FieldByName(QStringLiteral("diferente")).AsString() == QLatin1String("X");
        if (!b.visible)
            return;
        const Decimal pago = TDmBoletAnaliseCorrecao_::moeda(Query1, "Pago"),
                      debit = TDmBoletAnaliseCorrecao_::moeda(Query1, "debit");
        const Decimal receita = TDmBoletAnaliseCorrecao_::moeda(Query1, "receita"),
                      credi = TDmBoletAnaliseCorrecao_::moeda(Query1, "credi");
        const Decimal devolvido = TDmBoletAnaliseCorrecao_::moeda(Query1, "DEVOLVIDO");
        // A difference that rounds to zero cents is dropped, otherwise the unrounded value is
        // kept: 100.004 against 100.00 gives 0, while 100.006 gives 0.006. The sign is kept too,
        // so 100 paid against 120 withdrawn gives -20.
        m_dif.dif1 = TDmBoletAnaliseCorrecao_::centavos(pago - debit).isZero() ? Decimal() : pago - debit;
        m_dif.dif2 = TDmBoletAnaliseCorrecao_::centavos(receita - credi).isZero() ? Decimal() : receita - credi;
        // Transfers show just the size of the gap, without telling which side is larger.
        m_dif.dif3 = (TDmBoletAnaliseCorrecao_::moeda(Query1, "transfDebit")
                      - TDmBoletAnaliseCorrecao_::moeda(Query1, "transfCred"))
                         .abs();
        // The returned amount is taken off both differences. With 500 paid, 470 withdrawn and 30
        // returned, the difference of 30 comes down to 0, so the returns explain it; with no
        // difference at all, the same 30 would show as -30.
        m_dif.var4 = m_dif.dif1 - devolvido;
        m_dif.var5 = m_dif.dif2 - devolvido;
    };
    det.addField(&Query1, QStringLiteral("DATA"), 0, 0.5, 30, 4.5, f8).displayFormat = QStringLiteral("dd/mm/yyyy");
    // These fields run parallel to the captions in `colunas`; reordering one list without the
    // other would put amounts under the wrong heading.
    const char* campos[] = {"Pago", "debit", "receita", "credi", "transfCred", "transfDebit"};
    for (int c = 0; c < 6; ++c)
        det.addField(&Query1, QLatin1String(campos[c]), TDmBoletAnaliseCorrecao_::coluna(c), 0.5,
                     TDmBoletAnaliseCorrecao_::kColuna, 4.5, f8, TReportAlign::Right)
            .displayFormat = TDmBoletAnaliseCorrecao_::kMascara;
    // Adds one computed amount at line `linha` of the band. The references to `det` and `f8` are
    // used while the layout is being built, whereas the stored callback `v` outlives this method
    // and must therefore capture `this`, not locals.
    const auto valor = [&det, &f8](double linha, int col, std::function<Variant()> v) {
        det.addExpression(std::move(v), TDmBoletAnaliseCorrecao_::coluna(col), linha, TDmBoletAnaliseCorrecao_::kColuna,
                          4.5, f8, TReportAlign::Right)
            .displayFormat = TDmBoletAnaliseCorrecao_::kMascara;
    };
    det.addText(QStringLiteral("Diferenças encontradas"), 4, 5, TDmBoletAnaliseCorrecao_::kRotulo - 4, 4.5, f8);
    // Each difference stands under the second column of its pair, hence columns 1, 3 and 5.
    valor(5, 1, [this] { return Variant(m_dif.dif1); });
    valor(5, 3, [this] { return Variant(m_dif.dif2); });
    valor(5, 5, [this] { return Variant(m_dif.dif3); });
    det.addText(QStringLiteral("Devolvido (-)"), 4, 9.5, TDmBoletAnaliseCorrecao_::kRotulo - 4, 4.5, f8);
    // The same returned amount appears under expenses and under revenue because it is deducted
    // from both; transfers have no such line.
    valor(9.5, 1, [this] { return Variant(TDmBoletAnaliseCorrecao_::moeda(Query1, "DEVOLVIDO")); });
    valor(9.5, 3, [this] { return Variant(TDmBoletAnaliseCorrecao_::moeda(Query1, "DEVOLVIDO")); });
    det.addText(QStringLiteral("Diferenças encontradas # Descontos em:"), 4, 14, TDmBoletAnaliseCorrecao_::kRotulo - 4,
                4.5, f8);
    valor(14, 1, [this] { return Variant(m_dif.var4); });
    valor(14, 3, [this] { return Variant(m_dif.var5); });
    det.addLine(0, 19.3, TDmBoletAnaliseCorrecao_::kLargura, 0, 0.1);
}

// Builds the order report over Query3 and sets PPDATA and m_cli2, which Imprime_Ordens writes to,
// so it has to run before that method.
void TDmBoletAnalise::montaRelatorio2()
{
    TReport& r = RELATORIO2;
    r.dataSet = &Query3;
    r.page.paper = QPageSize::Letter;
    r.page.orientation = QPageLayout::Portrait;
    r.output.documentTitle = QStringLiteral("EMPENHOS COM INCONSISTÊNCIA");
    r.output.defaultFileName = QStringLiteral("Empenhos_Inconsistencia");
    r.output.maximized = true;
    r.output.zoomPercent = 80;

    const TReportFont f8{.size = 8};
    const TReportFont f8b{.size = 8, .bold = true};
    double y = 0;
    cabecalho(r, QStringLiteral("EMPENHOS COM INCONSISTÊNCIA"), TDmBoletAnaliseCorrecao_::kLargura, y);
    TReportBand& cab = r.pageHeader;
    PPDATA = &cab.addText(QString(), 27, 15, 80, 5, {.size = 9, .bold = true});
    TReportText& aviso =
        cab.addText(QStringLiteral("Os empenhos abaixo relacionados estão com divergencias "
                                   "entre o  valor pago no empenho e o "
                                   "total dos cheques estorne o pagamento desses empenhos e "
                                   "faça a baixa novamente."),
                    0, y + 1, TDmBoletAnaliseCorrecao_::kLargura, 9, {.size = 9}, TReportAlign::Justify);
    aviso.wordWrap = true;
    const double t = y + 11;
    cab.addLine(0, t, TDmBoletAnaliseCorrecao_::kLargura, 0, 0.3);
    cab.addText(QStringLiteral("ORDEM PGTO"), 0, t + 1, 24, 4.5, f8b);
    cab.addText(QStringLiteral("EMPENHOS/SUB"), 26, t + 1, 90, 4.5, f8b);
    cab.addText(QStringLiteral("VALOR PAGO"), 118, t + 1, 28, 4.5, f8b, TReportAlign::Right);
    cab.addText(QStringLiteral("TOTAL CHEQUES"), 146, t + 1, 28, 4.5, f8b, TReportAlign::Right);
    cab.addText(QStringLiteral("DIFERENÇA"), 174, t + 1, TDmBoletAnaliseCorrecao_::kLargura - 174, 4.5, f8b,
                TReportAlign::Right);
    cab.addLine(0, t + 6, TDmBoletAnaliseCorrecao_::kLargura, 0, 0.3);
    cab.height = t + 7;

    TReportBand& det = r.detail;
    det.height = 5.5;
    // Rows without a difference are hidden, a null one included. Corrige_Ordens skips rows by the
    // same test, so a change to one should be made in the other.
    det.beforePrint = [this](TReportBand& b) {
        b.visible = !TDmBoletAnaliseCorrecao_::moeda(Query3, "DIFERENCA").isZero();
    };
    det.addField(&Query3, QStringLiteral("ORDPGSEQ"), 0, 0.5, 24, 4.5, f8);
    // Runs a query of its own for each evaluation, with the order of the current Query3 row. The
    // list can be longer than one line, so the text wraps and is allowed to grow beyond the 5.5 mm
    // band.
    TReportExpression& empenhos = det.addExpression(
        [this] { return Variant(Empenhos_Ordem(Query3.FieldByName(QStringLiteral("ORDPG")).AsInteger())); }, 26, 0.5,
        90, 4.5, f8);
    empenhos.wordWrap = true;
    empenhos.stretch = true;
    const std::pair<const char*, double> valores[] = {{"PAGO", 118}, {"TOTAL_CHEQUE", 146}, {"DIFERENCA", 174}};
    // The last column takes what is left up to the margin, 203.2 - 174 = 29.2 mm; the others are
    // 28 mm wide.
    for (const auto& [campo, x] : valores)
        det.addField(&Query3, QLatin1String(campo), x, 0.5, x == 174 ? TDmBoletAnaliseCorrecao_::kLargura - 174 : 28,
                     4.5, f8, TReportAlign::Right)
            .displayFormat = QStringLiteral("#,0.00");

    r.summary.height = 10;
    r.summary.addLine(0, 1, TDmBoletAnaliseCorrecao_::kLargura, 0, 0.3);
    r.summary.addText(QStringLiteral("Possível solução: Estornar as ordens de pagamento acima "
                                     "relacionados e baixar novamente."),
                      0, 3, TDmBoletAnaliseCorrecao_::kLargura, 5, {.size = 9, .bold = true});
}

void TDmBoletAnalise::bBtnImprimir_Click(const QString& Arquivo)
{
    QString cliente;
    if (DM) {
        // Closing first forces a fresh read, so a client name changed since the last printing is
        // picked up. Without DM the name stays empty.
        DM->QRCliente.Close();
        DM->QRCliente.Open();
        cliente = DM->QRCliente.FieldByName(QStringLiteral("CLNT1")).AsString();
        DM->QRCliente.Close();
    }
    CLI->text = cliente;
    // The period is printed from the input texts as they stand at this moment, not from the dates
    // of the open day list.
    PERIODO->text = QStringLiteral("PERIODO DE ") + DataIni + QStringLiteral(" ATÉ ") + DataFim;
    TDmBoletAnaliseCorrecao_::abreSeFechado(Query1);
    ligaLogo();
    Imprime_Relatorio(relatorio, Arquivo, false);
}

// Builds the statement in one or two halves and leaves Query3 open. Both halves return the same
// five columns in the same order, as the union requires, and the field names come from the first.
// Totals are compared as cents, so smaller fractions do not make an order inconsistent.
void TDmBoletAnalise::Abre_Ordens(const QDate& dia, bool soPagamentos)
{
    // The order's payments against its cheques.
    QString sql = QStringLiteral("select v.ordpg, v.ordpgseq, v.db, sum(v.vapag) as pago, "
                                 "(select sum(c.valor) from cheqord c where c.ordpg = "
                                 "v.ordpg and c.db = v.db) as total_cheque "
                                 "from viewvapag_ordpg(:DIA, :DIA) v where 1 = 1 ")
                  + TDmBoletAnaliseCorrecao_::base("v")
                  + QStringLiteral("group by v.ordpg, v.ordpgseq, v.db "
                                   "having cast(sum(v.vapag) as numeric(14,2)) <> "
                                   "(select cast(sum(c.valor) as numeric(14,2)) from cheqord c "
                                   "where c.ordpg = v.ordpg and c.db = v.db ")
                  + TDmBoletAnaliseCorrecao_::base("c") + QStringLiteral(") ");
    // The union removes identical rows, so an order caught by both halves with equal figures is
    // listed once, but with different figures it appears twice.
    if (!soPagamentos) {
        // The cheques compensated on the day against the payments of their
        // order's compensated links.
        const QString pago = TDmBoletAnaliseCorrecao_::pagoNoDia("l.ordpg = o.ordpg and l.db = o.db");
        sql += QStringLiteral("union select o.ordpg, o.ordpgseq, o.db, coalesce(") + pago
               + QStringLiteral(", 0) as pago, coalesce(sum(cast(c.valor as "
                                "numeric(14,2))), 0) as total_cheque "
                                "from cheqord c inner join ordpag o on o.ordpg = "
                                "c.ordpg and o.db = c.db "
                                "where c.comp = 'S' and c.dtlan = :DIA ")
               + TDmBoletAnaliseCorrecao_::base("c")
               + QStringLiteral("group by o.ordpg, o.ordpgseq, o.db, c.comp, o.comp "
                                "having coalesce(")
               + pago + QStringLiteral(", 0) <> coalesce(sum(cast(c.valor as numeric(14,2))), 0) ");
    }
    Query3.Close();
    // Sorting goes by column position, which also works on a union: first ORDPGSEQ, then ORDPG.
    // The text must be complete before the parameter is set, and the one value for DIA serves each
    // place where it occurs.
    Query3.setSQL(sql + QStringLiteral("order by 2, 1"));
    Query3.ParamByName(QStringLiteral("DIA")).setValue(Variant(dia));
    Query3.Open();
}

// Uses a separate query on the connection of Query3, so the row being printed does not move. Each
// commitment adds its text with a leading space; an order without any gives an empty string. The
// distinct keeps a parcel with several payment shares from being repeated.
QString TDmBoletAnalise::Empenhos_Ordem(qint64 ordpg)
{
    TFDQuery q(Query3.Connection());
    q.setSQL(QStringLiteral("select distinct r.pkemp, d.nempg, d.tpem, r.numsub "
                            "from rateio_pagamento r "
                            "inner join despes d on d.pkemp = r.pkemp and d.db = "
                            "r.db where r.ordpg = :ORDPG ")
             + TDmBoletAnaliseCorrecao_::base("d") + QStringLiteral("order by d.nempg, r.numsub"));
    q.ParamByName(QStringLiteral("ORDPG")).setValue(Variant(ordpg));
    q.Open();
    QString r;
    for (q.First(); !q.Eof(); q.Next()) {
        const TField& numsub = q.FieldByName(QStringLiteral("NUMSUB"));
        r += QLatin1Char(' ') + q.FieldByName(QStringLiteral("NEMPG")).AsString();
        // A null or zero parcel number means no suffix: number 12 with parcel 1 gives "12/1", with
        // parcel 0 just "12".
        if (!numsub.IsNull() && numsub.AsInteger() != 0)
            r += QLatin1Char('/') + numsub.AsString();
        r += QLatin1Char(' ') + q.FieldByName(QStringLiteral("TPEM")).AsString();
    }
    return r;
}

// Prints whatever Query3 holds and does not open it, so Abre_Ordens must have run for the same
// day; `dia` itself only feeds the heading.
void TDmBoletAnalise::Imprime_Ordens(const QDate& dia, const QString& Arquivo)
{
    PPDATA->text = QStringLiteral("DATA: ") + Regional::DateToStr(dia);
    QString cliente;
    if (DM) {
        DM->QRCliente.Close();
        DM->QRCliente.Open();
        cliente = DM->QRCliente.FieldByName(QStringLiteral("CLNT1")).AsString();
        DM->QRCliente.Close();
    }
    m_cli2->text = cliente;
    ligaLogo();
    Imprime_Relatorio(RELATORIO2, Arquivo, true);
}

// Links payments to cheques by the order's key, not by its number. An order with cheques of 300
// and no payment on the day is compared with 0 and so listed, with a null PAGO. Since the filter
// asks for comp = 'S', COMPCHEQORD is 'S' in each row.
void TDmBoletAnalise::Abre_Cheques(const QDate& dia)
{
    const QString pago = TDmBoletAnaliseCorrecao_::pagoNoDia("l.fk_ordpag = c.fk_ordpag");
    CdsVerifica.Close();
    CdsVerifica.setSQL(QStringLiteral("select c.fk_ordpag, o.ordpgseq, o.ordpg, c.comp as compcheqord, "
                                      "o.comp as compordpg, sum(c.valor) as cheque, ")
                       + pago
                       + QStringLiteral(" as pago from cheqord c inner join ordpag o on "
                                        "o.pk_ordpag = c.fk_ordpag "
                                        "where c.comp = 'S' and c.dtlan = :DIA ")
                       + TDmBoletAnaliseCorrecao_::base("c")
                       + QStringLiteral("group by c.fk_ordpag, o.ordpgseq, o.ordpg, c.comp, o.comp "
                                        "having sum(cast(c.valor as numeric(14,2))) <> coalesce(")
                       + pago + QStringLiteral(", 0) order by o.ordpgseq"));
    CdsVerifica.ParamByName(QStringLiteral("DIA")).setValue(Variant(dia));
    CdsVerifica.Open();
}

void TDmBoletAnalise::Executa_Correcao(const std::vector<std::pair<QString, TValores>>& comandos)
{
    // With nothing to change, neither the audit switch nor a transaction is touched.
    if (comandos.empty())
        return;
    TFDConnection* c = Query3.Connection();
    if (!c->Connected())
        c->Open();
    auto auditoria = NewLogDB(c);
    // The switch is read from the Firebird session before it is changed. Just the value N counts
    // as off; a variable that was never set counts as on.
    const bool auditava = c->ExecSQLScalar(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', "
                                                          "'SESSION_LOG') FROM RDB$DATABASE"))
                              .toString()
                          != QLatin1String("N");
    auditoria->logLigado();
    // Turns the log off again if it was off before. Both the normal end and the rollback path call
    // it, so the connection does not go on auditing for later work.
    const auto volta = [&] {
        if (!auditava)
            auditoria->logDesligado();
    };
    // Starts outside the try, because a transaction that failed to start has nothing to roll back.
    c->StartTransaction();
    try {
        for (const auto& [sql, valores] : comandos) {
            // A new query per statement keeps parameters of the previous one from carrying over.
            TFDQuery q(c);
            q.setSQL(sql);
            for (const auto& [nome, valor] : valores)
                q.ParamByName(nome).setValue(valor);
            q.ExecSQL();
        }
        c->Commit();
    } catch (...) {
        // An error during the clean-up is swallowed here so that the final throw passes on the
        // error that caused the rollback.
        try {
            c->Rollback();
            volta();
        } catch (...) {
        }
        throw;
    }
    volta();
}

// Needs Query3 open. The statements are first collected for the whole list and then run together,
// so a failure on the last order also undoes the earlier ones.
void TDmBoletAnalise::Corrige_Ordens(const QDate& dia)
{
    std::vector<std::pair<QString, TValores>> comandos;
    const QString db = TDmBoletAnaliseCorrecao_::base("");
    for (Query3.First(); !Query3.Eof(); Query3.Next()) {
        if (TDmBoletAnaliseCorrecao_::moeda(Query3, "DIFERENCA").isZero())
            continue;
        const Variant ordpg(qint64(Query3.FieldByName(QStringLiteral("ORDPG")).AsInteger()));
        const TValores porOrdem{{QStringLiteral("ORDPG"), ordpg}};
        const TValores comDia{{QStringLiteral("ORDPG"), ordpg}, {QStringLiteral("DIA"), Variant(dia)}};
        // The order of the three matters: the compensation flag is taken off, the cheques are
        // dated, and the flag is set again with the payment date. With the first and last swapped,
        // the order would end up uncompensated.
        comandos.push_back({QStringLiteral("UPDATE ORDPAG SET COMP='N' WHERE ORDPG = :ORDPG ") + db, porOrdem});
        comandos.push_back({QStringLiteral("UPDATE CHEQORD SET DTLAN = :DIA WHERE ORDPG = :ORDPG ") + db, comDia});
        comandos.push_back(
            {QStringLiteral("UPDATE ORDPAG SET COMP='S', DTPAG = :DIA WHERE ORDPG = :ORDPG ") + db, comDia});
    }
    // The loop left the cursor at the end; this puts it back on the first order.
    Query3.First();
    Executa_Correcao(comandos);
}

// Needs CdsVerifica open from Abre_Cheques. As the cheques listed there are flagged 'S', a change
// arises where the order has another flag.
void TDmBoletAnalise::Corrige_Cheques()
{
    std::vector<std::pair<QString, TValores>> comandos;
    const QString db = TDmBoletAnaliseCorrecao_::base("");
    for (CdsVerifica.First(); !CdsVerifica.Eof(); CdsVerifica.Next()) {
        const QString cheque = CdsVerifica.FieldByName(QStringLiteral("COMPCHEQORD")).AsString();
        const QString ordem = CdsVerifica.FieldByName(QStringLiteral("COMPORDPG")).AsString();
        // Equal flags mean the mismatch lies in the amounts, which this correction does not touch.
        // If that holds for each row, nothing is executed.
        if (cheque == ordem)
            continue;
        // The key selects all cheques of the order, including those dated on other days.
        comandos.push_back({QStringLiteral("UPDATE CHEQORD SET COMP = :COMP WHERE FK_ORDPAG = :FK_ORDPAG ") + db,
                            {{QStringLiteral("COMP"), Variant(ordem)},
                             {QStringLiteral("FK_ORDPAG"),
                              Variant(qint64(CdsVerifica.FieldByName(QStringLiteral("FK_ORDPAG")).AsInteger()))}}});
    }
    Executa_Correcao(comandos);
}

// Reports first and corrects afterwards. The full list, with the cheque mismatches, is printed;
// Query3 is then refilled with the payment mismatches alone, since those are what Corrige_Ordens
// works on.
bool TDmBoletAnalise::Corrige_Dia(const QDate& dia, const Decimal& pago, const Decimal& debit, bool podeCorrigir,
                                  const QString& ArquivoRelatorio)
{
    // Closes both queries on each way out, whether an early return or an exception.
    struct Fecha {
        TDataSet& q;
        ~Fecha() { q.Close(); }
    };
    Fecha f3{Query3}, fv{CdsVerifica};
    Abre_Ordens(dia, false);
    Imprime_Ordens(dia, ArquivoRelatorio);
    Query3.Close();
    Abre_Ordens(dia, true);
    // When correction is not allowed the question is not even asked. Both cases return false, as
    // no data changed and the day needs no new analysis.
    if (!podeCorrigir
        || !TDmBoletAnaliseCorrecao_::pergunta(QStringLiteral("Deseja que o sistema tente corrigir o problema?")))
        return false;
    // Corrections apply to the expense side. A day that failed on revenue or transfers while
    // payments equal withdrawals passes through unchanged.
    if (pago != debit) {
        // Orders whose payments and cheques disagree are tried first, after a second question.
        // When there are none, the cause is looked for in the compensation flags, and that
        // correction runs without asking again.
        if (!Query3.IsEmpty()) {
            Query3.First();
            if (TDmBoletAnaliseCorrecao_::pergunta(QStringLiteral("Diferença entre pagamentos e retiradas "
                                                                  "bancárias! Deseja que o sistema "
                                                                  "tente corrigir automáticamente?")))
                Corrige_Ordens(dia);
        } else {
            Abre_Cheques(dia);
            Corrige_Cheques();
        }
    }
    // Returned once the first question was accepted, even if the second was declined or no
    // statement ran.
    return true;
}
