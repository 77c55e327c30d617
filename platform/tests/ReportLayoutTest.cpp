// Pages of the band reports: breaks, groups kept together, growing texts,
// sub-reports, totals and reports without data.
#include "ReportTestUtil.h"

#include "platform/report/ReportText.h"

#include <gtest/gtest.h>

namespace ReportLayoutTest_ {

double pageBottom(const TReport& r) { return r.page.height() - r.page.marginBottom; }

TEST(ReportLayout, GroupKeptTogetherMovesToTheNextPageAndPageNumbersCountAllPages)
{
    auto ds = lancamentos();
    TReport r;
    montaListagem(r, *ds);
    const TReportDocument doc = r.layout();

    // A group takes 25 rows: two do not fit on one page, so each starts a page.
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(pageOf(doc, "ARQ-A"), 0);
    EXPECT_EQ(pageOf(doc, "ARQ-B"), 1);
    EXPECT_EQ(pageOf(doc, "ARQ-C"), 2);
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        const QStringList t = doc.pageTexts(p);
        EXPECT_TRUE(t.contains(QStringLiteral("Página %1 de 3").arg(p + 1)));
        EXPECT_EQ(t.count(QStringLiteral("Relatório de Lançamentos — Conferência")), 1);
        EXPECT_EQ(t.count(QStringLiteral("Descrição")), 1);
        EXPECT_TRUE(t.contains(QStringLiteral("03/02/2026")));
        EXPECT_TRUE(t.contains(QStringLiteral("14:05:06")));
        EXPECT_EQ(t.count(QStringLiteral("Total do arquivo:")), 1);
        EXPECT_EQ(t.count(QStringLiteral("24.234,56")), 1);
        EXPECT_EQ(t.count(QStringLiteral("1.000,00")), 24);
    }
    EXPECT_EQ(pageOf(doc, "72.703,68"), 2);
    // The cursor is back on the first record.
    EXPECT_EQ(ds->RecNo(), 1);
}

TEST(ReportLayout, GroupTallerThanAPageStartsWhereItIsAndRunsOn)
{
    auto ds = lancamentos(60);
    TReport r;
    montaListagem(r, *ds);
    const TReportDocument doc = r.layout();
    // A group of 60 rows never fits on a page: it is not pushed to a fresh one.
    EXPECT_EQ(pageOf(doc, "ARQ-A"), 0);
    const auto rows = textOps(doc, "Prestação de serviços nº 60");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(pageOf(doc, "ARQ-B"), 1);
    // Every row once, in order.
    int total = 0;
    for (int p = 0; p < doc.pageCount(); ++p)
        total += int(doc.pageTexts(p).filter(QStringLiteral("Prestação de serviços nº")).size());
    EXPECT_EQ(total, 180);
}

TEST(ReportLayout, PageFooterSitsAtTheBottomAndRowsStayAboveIt)
{
    auto ds = lancamentos();
    TReport r;
    montaListagem(r, *ds);
    const TReportDocument doc = r.layout();
    const double footerTop = pageBottom(r) - r.pageFooter.height;
    for (int p = 0; p < doc.pageCount(); ++p) {
        for (const TReportOp& op : doc.pages[size_t(p)].ops) {
            if (op.kind != TReportOp::Kind::Text)
                continue;
            SCOPED_TRACE(op.text.toStdString());
            const bool footer = op.text == "Data:" || op.text == "Hora:" || op.text == "03/02/2026"
                                || op.text == "14:05:06";
            if (footer) {
                EXPECT_GE(op.rect.top(), footerTop - 0.01);
            } else {
                EXPECT_LE(op.rect.bottom(), footerTop + 0.01);
            }
        }
    }
}

TEST(ReportLayout, GrowingTextMakesItsBandTallerAndStretchesItsBox)
{
    auto ds = lancamentos(2);
    TReport r;
    r.dataSet = ds.get();
    r.detail.height = 6;
    TReportBox& fundo = r.detail.addBox(0, 0, 100, 6, QColor(240, 240, 240));
    fundo.stretchWithBand = true;
    r.detail.addField(ds.get(), QStringLiteral("ARQUIVO"), 110, 0, 30, 5);
    TReportExpression& memo = r.detail.addExpression(
        [&] {
            return Variant(ds->RecNo() == 1 ? QStringLiteral("palavra ").repeated(60).trimmed()
                                             : QStringLiteral("curto"));
        },
        0, 1, 100, 4, {.size = 10, .italic = true});
    memo.stretch = true;
    memo.align = TReportAlign::Justify;

    const TReportDocument doc = r.layout();
    ASSERT_EQ(doc.pageCount(), 1);
    const auto& ops = doc.pages[0].ops;
    std::vector<const TReportOp*> boxes, palavras;
    int words = 0;
    for (const auto& op : ops) {
        if (op.kind == TReportOp::Kind::Rect)
            boxes.push_back(&op);
        if (op.kind == TReportOp::Kind::Text && op.text.startsWith(QLatin1String("palavra"))) {
            palavras.push_back(&op);
            words += int(op.text.split(QLatin1Char(' ')).size());
        }
    }
    ASSERT_EQ(boxes.size(), 6u);
    ASSERT_EQ(words, 60);
    const double memoBottom = palavras.back()->rect.bottom();
    // The first row's box reaches the memo's last line; the second row starts below it.
    EXPECT_GT(boxes[0]->rect.height(), 6.0);
    EXPECT_NEAR(boxes[0]->rect.bottom(), memoBottom, 0.01);
    EXPECT_NEAR(boxes[1]->rect.top(), memoBottom, 0.01);
    EXPECT_NEAR(boxes[1]->rect.height(), 6.0, 0.01);
    // Justified: a full line ends at the right edge, the last line does not.
    const double right = r.page.marginLeft + 100;
    const double firstLineTop = palavras.front()->rect.top();
    double firstLineEnd = 0;
    for (const TReportOp* p : palavras)
        if (std::abs(p->rect.top() - firstLineTop) < 0.01)
            firstLineEnd = std::max(firstLineEnd, p->rect.right());
    EXPECT_NEAR(firstLineEnd, right, 0.05);
    EXPECT_LT(palavras.back()->rect.right(), right - 1);
}

TEST(ReportLayout, TextTallerThanAPageContinuesOnTheNextWithoutLosingLines)
{
    TReport r;
    r.pageHeader.height = 10;
    r.pageHeader.addText(QStringLiteral("Cabeçalho"), 0, 0, 100, 5);
    r.detail.height = 5;
    QStringList linhas;
    for (int i = 1; i <= 120; ++i)
        linhas << QStringLiteral("linha %1").arg(i);
    TReportText& t = r.detail.addText(linhas.join(QLatin1Char('\n')), 0, 0, 100, 5);
    t.stretch = true;
    r.detail.addBox(0, 0, 120, 5, {}, 0.2).stretchWithBand = true;

    const TReportDocument doc = r.layout();
    ASSERT_GE(doc.pageCount(), 2);
    QStringList seen;
    for (int p = 0; p < doc.pageCount(); ++p) {
        EXPECT_EQ(doc.pageTexts(p).first(), "Cabeçalho");
        for (const TReportOp& op : doc.pages[size_t(p)].ops) {
            if (op.kind == TReportOp::Kind::Text && op.text.startsWith(QLatin1String("linha"))) {
                seen << op.text;
                EXPECT_LE(op.rect.bottom(), pageBottom(r) + 0.01);
            }
        }
    }
    EXPECT_EQ(seen, linhas);
}

TEST(ReportLayout, SubReportsStackAndAnEmptyOnePrintsNothing)
{
    auto cheio = lancamentos(2);
    auto vazio = lancamentos(0);
    ASSERT_TRUE(vazio->IsEmpty());
    TReport r;
    r.detail.height = 0;
    std::vector<TReport*> subs;
    for (TClientDataSet* ds : {cheio.get(), vazio.get(), cheio.get()}) {
        TReport& s = r.detail.addSubReport(10, 150, 2);
        s.dataSet = ds;
        s.title.height = 6;
        s.title.addText(QStringLiteral("Quadro %1").arg(subs.size() + 1), 0, 0, 100, 5, {.bold = true});
        s.detail.height = 5;
        s.detail.addField(ds, QStringLiteral("DESCRICAO"), 0, 0, 100, 5);
        subs.push_back(&s);
    }
    const TReportDocument doc = r.layout();
    ASSERT_EQ(doc.pageCount(), 1);
    const QStringList t = doc.pageTexts(0);
    EXPECT_FALSE(t.contains(QStringLiteral("Quadro 2")));
    const auto q1 = textOps(doc, "Quadro 1");
    const auto q3 = textOps(doc, "Quadro 3");
    ASSERT_EQ(q1.size(), 1u);
    ASSERT_EQ(q3.size(), 1u);
    // Quadro 3 follows quadro 1 (its title and six rows) and its own gap.
    const double top1 = q1[0].rect.top();
    EXPECT_NEAR(q3[0].rect.top(), top1 + 6 + 6 * 5 + 2, 0.01);
    EXPECT_NEAR(q1[0].rect.left(), r.page.marginLeft + 10, 0.01);
}

TEST(ReportLayout, SubReportTitlePrintsOnceAcrossPages)
{
    auto ds = lancamentos(40);
    TReport r;
    r.pageHeader.height = 8;
    r.pageHeader.addText(QStringLiteral("Anexo"), 0, 0, 50, 5);
    r.detail.height = 0;
    TReport& s = r.detail.addSubReport(0, 190);
    s.dataSet = ds.get();
    s.title.height = 6;
    s.title.addText(QStringLiteral("Quadro I"), 0, 0, 100, 5);
    s.detail.height = 5;
    s.detail.addField(ds.get(), QStringLiteral("DESCRICAO"), 0, 0, 100, 5);
    s.summary.height = 5;
    s.summary.addAggregate(QStringLiteral("VALOR"), nullptr, 0, 0, 50, 5).displayFormat = kMoeda;

    const TReportDocument doc = r.layout();
    ASSERT_GE(doc.pageCount(), 3);
    EXPECT_EQ(textOps(doc, "Quadro I").size(), 1u);
    EXPECT_EQ(textOps(doc, "Anexo").size(), size_t(doc.pageCount()));
    EXPECT_EQ(pageOf(doc, "117.703,68"), doc.pageCount() - 1);
}

// A sub-report that keeps its title with its first row: wherever the rows
// before it end, its title and first row share a page; without the rule
// some of those places leave the title alone at the foot of a page.
TEST(ReportLayout, SubReportTitleStaysWithItsFirstRow)
{
    const auto tabela = [](const QStringList& textos) {
        auto ds = std::make_unique<TClientDataSet>();
        ds->FieldDefs().Add(QStringLiteral("DESCRICAO"), TFieldType::ftString, 40);
        ds->CreateDataSet();
        for (const QString& t : textos)
            ds->AppendRecord({Variant(t)});
        ds->MergeChangeLog();
        return ds;
    };
    auto segundo = tabela({QStringLiteral("Primeira linha"), QStringLiteral("Segunda linha")});
    int sozinho = 0;
    for (const bool junto : {true, false}) {
        for (int linhas = 35; linhas <= 60; ++linhas) {
            SCOPED_TRACE(testing::Message() << (junto ? "com a regra, " : "sem a regra, ") << linhas << " linhas");
            QStringList textos;
            for (int i = 1; i <= linhas; ++i)
                textos << QStringLiteral("Linha %1").arg(i);
            auto primeiro = tabela(textos);
            TReport r;
            r.pageHeader.height = 8;
            r.pageHeader.addText(QStringLiteral("Anexo"), 0, 0, 50, 5);
            r.detail.height = 0;
            TReport& a = r.detail.addSubReport(0, 190);
            a.dataSet = primeiro.get();
            a.detail.height = 5;
            a.detail.addField(primeiro.get(), QStringLiteral("DESCRICAO"), 0, 0, 100, 5);
            TReport& b = r.detail.addSubReport(0, 190, 2);
            b.dataSet = segundo.get();
            b.titleWithFirstRow = junto;
            b.title.height = 12;
            b.title.addText(QStringLiteral("Quadro II"), 0, 0, 100, 5);
            b.title.addText(QStringLiteral("DESCRIÇÃO"), 0, 6, 100, 5);
            b.detail.height = 5;
            b.detail.addField(segundo.get(), QStringLiteral("DESCRICAO"), 0, 0, 100, 5);
            const TReportDocument doc = r.layout();
            ASSERT_EQ(textOps(doc, "Quadro II").size(), 1u);
            ASSERT_EQ(textOps(doc, "Primeira linha").size(), 1u);
            EXPECT_EQ(textOps(doc, "Anexo").size(), size_t(doc.pageCount()));
            const int titulo = pageOf(doc, "Quadro II");
            const int linha = pageOf(doc, "Primeira linha");
            EXPECT_EQ(pageOf(doc, "DESCRIÇÃO"), titulo);
            if (junto)
                EXPECT_EQ(titulo, linha);
            else if (titulo != linha)
                ++sozinho;
        }
    }
    EXPECT_GT(sozinho, 0) << "no row count put the title at the foot of a page";
}

TEST(ReportLayout, TotalsOfAGroupShowInItsHeaderBeforeItsRows)
{
    auto ds = lancamentos(3);
    TReport r;
    r.dataSet = ds.get();
    TReportGroup& g = r.addGroup(QStringLiteral("ARQUIVO"));
    g.header.height = 5;
    g.header.addField(ds.get(), QStringLiteral("ARQUIVO"), 0, 0, 30, 5);
    g.header.addAggregate(QStringLiteral("VALOR"), &g, 40, 0, 30, 5).displayFormat = kMoeda;
    TReportAggregate& n = g.header.addAggregate(QString(), &g, 80, 0, 20, 5);
    n.aggregate = TReportAggregateKind::Count;
    TReportAggregate& maior = g.header.addAggregate(QStringLiteral("VALOR"), &g, 110, 0, 30, 5);
    maior.aggregate = TReportAggregateKind::Min;
    maior.displayFormat = kMoeda;
    r.detail.height = 5;
    r.detail.addField(ds.get(), QStringLiteral("DESCRICAO"), 0, 0, 100, 5);
    r.summary.height = 5;
    TReportAggregate& media = r.summary.addAggregate(QStringLiteral("VALOR"), nullptr, 0, 0, 50, 5);
    media.aggregate = TReportAggregateKind::Average;
    media.displayFormat = kMoeda;

    const TReportDocument doc = r.layout();
    const QStringList t = doc.pageTexts(0);
    const qsizetype a = t.indexOf(QStringLiteral("ARQ-A"));
    ASSERT_GE(a, 0);
    EXPECT_EQ(t.mid(a, 5), QStringList({QStringLiteral("ARQ-A"), QStringLiteral("2.234,56"), QStringLiteral("3"),
                                        QStringLiteral("234,56"), QStringLiteral("Prestação de serviços nº 1")}));
    EXPECT_EQ(t.count(QStringLiteral("2.234,56")), 3);
    EXPECT_EQ(t.last(), QStringLiteral("744,85"));
}

TEST(ReportLayout, ReportWithoutRecords)
{
    struct Case {
        TReportNoData noData;
        int pages;
        QStringList texts;
    };
    const std::vector<Case> cases = {
        {TReportNoData::BlankPage, 1, {}},
        {TReportNoData::BlankReport, 1, {"Cabeçalho", "Título", "Total:", "0,00", "Rodapé"}},
        {TReportNoData::NoPages, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.noData));
        auto ds = lancamentos(0);
        TReport r;
        r.dataSet = ds.get();
        r.noData = c.noData;
        r.pageHeader.height = 5;
        r.pageHeader.addText(QStringLiteral("Cabeçalho"), 0, 0, 50, 5);
        r.title.height = 5;
        r.title.addText(QStringLiteral("Título"), 0, 0, 50, 5);
        r.detail.height = 5;
        r.detail.addText(QStringLiteral("linha"), 0, 0, 50, 5);
        r.summary.height = 5;
        r.summary.addText(QStringLiteral("Total:"), 0, 0, 20, 5);
        r.summary.addAggregate(QStringLiteral("VALOR"), nullptr, 20, 0, 30, 5).displayFormat = kMoeda;
        r.pageFooter.height = 5;
        r.pageFooter.addText(QStringLiteral("Rodapé"), 0, 0, 50, 5);
        bool previewed = false;
        auto old = TReport::setPreviewHandler([&](const TReportDocument&, const TReportOutput&) { previewed = true; });
        const TReportDocument doc = r.layout();
        ASSERT_EQ(doc.pageCount(), c.pages);
        if (c.pages > 0) {
            EXPECT_EQ(doc.pageTexts(0), c.texts);
        }
        EXPECT_EQ(r.print(), c.pages > 0);
        EXPECT_EQ(previewed, c.pages > 0);
        TReport::setPreviewHandler(old);
    }
}

TEST(ReportLayout, ReportWithoutDataSetPrintsItsDetailOnce)
{
    TReport r;
    r.detail.height = 5;
    r.detail.addText(QStringLiteral("moldura"), 0, 0, 50, 5);
    const TReportDocument doc = r.layout();
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.pageTexts(0), QStringList{QStringLiteral("moldura")});
}

TEST(ReportLayout, HooksChooseRowsAndStyleThem)
{
    auto ds = lancamentos(4);
    TReport r;
    r.dataSet = ds.get();
    r.detail.height = 5;
    TReportField& valor = r.detail.addField(ds.get(), QStringLiteral("VALOR"), 0, 0, 50, 5);
    valor.displayFormat = kMoeda;
    // Only the rows that differ from 1.000,00, in bold.
    r.detail.beforePrint = [&](TReportBand& band) {
        band.visible = ds->FieldByName(QStringLiteral("VALOR")).AsCurrency() != Decimal(1000, 0);
        valor.font.bold = band.visible;
    };
    const TReportDocument doc = r.layout();
    EXPECT_EQ(doc.pageTexts(0), QStringList({"234,56", "234,56", "234,56"}));
    for (const TReportOp& op : doc.pages[0].ops)
        EXPECT_TRUE(op.font.bold);
}

TEST(ReportLayout, HooksRunOncePerPrintWhenKeptGroupsMove)
{
    struct Case {
        const char* name;
        int porArquivo;
    };
    // Groups that move to the next page, and groups longer than a page.
    const Case cases[] = {{"groups that move", 25}, {"groups longer than a page", 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ds = lancamentos(c.porArquivo);
        TReport r;
        montaListagem(r, *ds);
        std::map<int, int> detalhe;
        int cabecalhos = 0, rodapes = 0;
        r.detail.beforePrint = [&](TReportBand&) { ++detalhe[ds->RecNo()]; };
        r.groups()[0]->header.beforePrint = [&](TReportBand&) { ++cabecalhos; };
        r.groups()[0]->footer.beforePrint = [&](TReportBand&) { ++rodapes; };
        const TReportDocument doc = r.layout();
        ASSERT_GT(doc.pageCount(), 2);
        EXPECT_EQ(detalhe.size(), size_t(3 * c.porArquivo));
        for (const auto& [linha, vezes] : detalhe)
            EXPECT_EQ(vezes, 1) << "row " << linha;
        EXPECT_EQ(cabecalhos, 3);
        EXPECT_EQ(rodapes, 3);
    }
}

TEST(ReportLayout, PageBreaks)
{
    struct Case {
        const char* name;
        std::function<void(TReport&, TReportGroup&)> set;
        int pages;
    };
    const std::vector<Case> cases = {
        {"every group on its own page", [](TReport&, TReportGroup& g) { g.newPage = true; }, 3},
        {"the first group stays under the title",
         [](TReport& r, TReportGroup& g) {
             g.newPage = true;
             r.title.height = 10;
             r.title.addText(QStringLiteral("Título"), 0, 0, 50, 5);
         },
         3},
        {"after each group footer", [](TReport&, TReportGroup& g) { g.footer.pageBreakAfter = true; }, 4},
        {"before the summary", [](TReport& r, TReportGroup&) { r.summary.pageBreakBefore = true; }, 2},
        {"none", [](TReport&, TReportGroup&) {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ds = lancamentos(2);
        TReport r;
        r.dataSet = ds.get();
        TReportGroup& g = r.addGroup(QStringLiteral("ARQUIVO"));
        g.header.height = 5;
        g.header.addField(ds.get(), QStringLiteral("ARQUIVO"), 0, 0, 30, 5);
        g.footer.height = 5;
        r.detail.height = 5;
        r.detail.addField(ds.get(), QStringLiteral("DESCRICAO"), 0, 0, 100, 5);
        r.summary.height = 5;
        r.summary.addText(QStringLiteral("fim"), 0, 0, 20, 5);
        c.set(r, g);
        const TReportDocument doc = r.layout();
        EXPECT_EQ(doc.pageCount(), c.pages);
        EXPECT_EQ(pageOf(doc, "fim"), doc.pageCount() - 1);
    }
}

TEST(ReportLayout, ImagesFitTheirBoxAndTransparencyPrintsWhite)
{
    QImage logo(200, 100, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    TReport r;
    r.detail.height = 30;
    r.detail.addImage(logo, 0, 0, 40, 40);
    const TReportDocument doc = r.layout();
    ASSERT_EQ(doc.images.size(), 1u);
    EXPECT_EQ(doc.images[0].pixelColor(10, 10), QColor(Qt::white));
    const TReportOp& op = doc.pages[0].ops.at(0);
    EXPECT_NEAR(op.rect.width(), 40, 0.01);
    EXPECT_NEAR(op.rect.height(), 20, 0.01);
    EXPECT_NEAR(op.rect.top(), r.page.marginTop + 10, 0.01);
}

TEST(ReportLayout, WrappingKeepsLeadingBlanksAndLineBreaks)
{
    const TReportFont f;
    const auto lines = ReportText::wrap(f, QStringLiteral("   recuo\nsegunda linha"), 100);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "   recuo");
    EXPECT_EQ(lines[1].text, "segunda linha");
    const auto longa = ReportText::wrap(f, QStringLiteral("x").repeated(200), 20);
    EXPECT_GT(longa.size(), 1u);
    for (const auto& l : longa)
        EXPECT_LE(l.width, 20.01);
}

} // namespace ReportLayoutTest_
