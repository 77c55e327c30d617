// The pages of a few typical reports, every drawing operation and spreadsheet
// cell, against their golden dumps: groups kept together that move or run
// over pages, wrapped and justified memos, page numbers, sub-reports, nested
// groups and summaries. Any change of a page shows here.
#include "ReportTestUtil.h"

#include "platform/testkit/GoldenFile.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace ReportPagesTest_ {

QString num(double v) { return QString::asprintf("%.4f", v + 0.0); }

QString color(const QColor& c) { return c.isValid() ? c.name(QColor::HexArgb) : QStringLiteral("-"); }

QString font(const TReportFont& f)
{
    return QStringLiteral("%1/%2/%3%4%5/%6")
        .arg(f.family, num(f.size), f.bold ? QStringLiteral("B") : QString(), f.italic ? QStringLiteral("I") : QString(),
             f.underline ? QStringLiteral("U") : QString(), color(f.color));
}

QString value(const Variant& v)
{
    if (v.isNull())
        return QStringLiteral("null");
    return QStringLiteral("%1:%2").arg(int(v.type())).arg(v.toString());
}

// Everything a page or the sheet carries, one line per operation or cell.
QByteArray dump(const TReportDocument& doc)
{
    QStringList out;
    out << QStringLiteral("page %1 x %2, %3 pages").arg(num(doc.page.width()), num(doc.page.height())).arg(doc.pageCount());
    for (size_t i = 0; i < doc.images.size(); ++i) {
        const QImage& img = doc.images[i];
        const QByteArray bits(reinterpret_cast<const char*>(img.constBits()), qsizetype(img.sizeInBytes()));
        out << QStringLiteral("image %1 %2x%3 %4")
                   .arg(i)
                   .arg(img.width())
                   .arg(img.height())
                   .arg(QString::fromLatin1(QCryptographicHash::hash(bits, QCryptographicHash::Md5).toHex()));
    }
    for (int p = 0; p < doc.pageCount(); ++p) {
        out << QStringLiteral("-- page %1").arg(p + 1);
        for (const TReportOp& op : doc.pages[size_t(p)].ops) {
            const QString rect = QStringLiteral("%1 %2 %3 %4")
                                     .arg(num(op.rect.left()), num(op.rect.top()), num(op.rect.width()),
                                          num(op.rect.height()));
            switch (op.kind) {
            case TReportOp::Kind::Text:
                out << QStringLiteral("T %1 b=%2 %3 [%4]").arg(rect, num(op.baseline), font(op.font), op.text);
                break;
            case TReportOp::Kind::Rect:
                out << QStringLiteral("R %1 pen=%2 %3 fill=%4")
                           .arg(rect, num(op.penWidth), color(op.penColor), color(op.fill));
                break;
            case TReportOp::Kind::Line:
                out << QStringLiteral("L %1 %2 %3 %4 pen=%5 %6")
                           .arg(num(op.p1.x()), num(op.p1.y()), num(op.p2.x()), num(op.p2.y()), num(op.penWidth),
                                color(op.penColor));
                break;
            case TReportOp::Kind::Image: out << QStringLiteral("I %1 image=%2").arg(rect).arg(op.image); break;
            }
        }
    }
    out << QStringLiteral("-- sheet");
    for (const TReportSheetBand& band : doc.sheet) {
        QStringList cells;
        for (const TReportCell& c : band.cells)
            cells << QStringLiteral("%1 %2 %3 %4 '%5'%6")
                         .arg(num(c.left), num(c.top), num(c.width), value(c.value), c.numberFormat,
                              c.bold ? QStringLiteral(" B") : QString());
        out << cells.join(QStringLiteral(" | "));
    }
    return (out.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

::testing::AssertionResult matches(const TReportDocument& doc, const char* name)
{
    return ::GoldenFile::CompareBytes(
        dump(doc), ::GoldenFile::SourcePath(QStringLiteral("platform/tests/golden/report/%1.txt").arg(name)));
}

// Memos of every shape: long ones that wrap, line breaks, leading blanks, a
// word longer than its box, short ones.
QString memo(int i)
{
    switch (i % 6) {
    case 0:
        return QStringLiteral("Empenho de despesa com manutenção de vias públicas, conforme contrato nº %1 e seus "
                              "aditivos de prazo e valor, inclusive reajustes.")
            .arg(i);
    case 1: return QStringLiteral("Prestação de serviços nº %1").arg(i);
    case 2: return QStringLiteral("   recuo do parágrafo %1\nsegunda linha do mesmo texto, mais longa que a caixa toda").arg(i);
    case 3: return QStringLiteral("Código%1").arg(QStringLiteral("X").repeated(60));
    case 4: return QString();
    default: return QStringLiteral("Aquisição de material de consumo — “papel”, toner e afins (%1)").arg(i);
    }
}

std::unique_ptr<TClientDataSet> memos(int linhas, int porGrupo)
{
    auto ds = std::make_unique<TClientDataSet>();
    ds->FieldDefs().Add(QStringLiteral("ARQUIVO"), TFieldType::ftString, 20);
    ds->FieldDefs().Add(QStringLiteral("SETOR"), TFieldType::ftString, 20);
    ds->FieldDefs().Add(QStringLiteral("DESCRICAO"), TFieldType::ftString, 500);
    ds->FieldDefs().Add(QStringLiteral("VALOR"), TFieldType::ftBCD, 2);
    ds->CreateDataSet();
    for (int i = 0; i < linhas; ++i)
        ds->AppendRecord({Variant(QStringLiteral("ARQ-%1").arg(i / porGrupo, 2, 10, QLatin1Char('0'))),
                          Variant(QStringLiteral("S%1").arg(i / 4)), Variant(memo(i)),
                          Variant(Decimal(qint64(i) * 1234 % 1000000, 2))});
    ds->MergeChangeLog();
    ds->First();
    return ds;
}

QImage logo()
{
    QImage img(40, 20, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int x = 0; x < 40; ++x)
        img.setPixelColor(x, x / 2, QColor(0x20, 0x40, 0x80));
    return img;
}

// Page header with a logo, "pág. n" and the page count; groups kept together
// with a growing justified memo, a total in the header and the footer.
void montaMemos(TReport& r, TDataSet& ds, TReportAlign align)
{
    r.dataSet = &ds;
    r.printDateTime = QDateTime(QDate(2026, 2, 3), QTime(14, 5, 6));
    r.pageHeader.height = 14;
    r.pageHeader.addImage(logo(), 0, 0, 20, 10);
    r.pageHeader.addText(QStringLiteral("Listagem de empenhos"), 22, 0, 100, 7, {.size = 14, .bold = true});
    r.pageHeader.addSystemValue(TReportSystem::PageNumber, 150, 0, 30, 5, {.size = 8}, TReportAlign::Right).format =
        QStringLiteral("pág. %1");
    r.pageHeader.addSystemValue(TReportSystem::PageCount, 180, 0, 17, 5, {.size = 8}, TReportAlign::Center);
    r.pageHeader.addLine(0, 12, 197, 0, 0.3);
    TReportGroup& g = r.addGroup(QStringLiteral("ARQUIVO"));
    g.keepTogether = true;
    g.header.height = 6;
    g.header.addBox(0, 0, 197, 6, QColor(0xD9, 0xD9, 0xD9));
    g.header.addField(&ds, QStringLiteral("ARQUIVO"), 1, 0.5, 60, 5, {.bold = true});
    g.header.addAggregate(QStringLiteral("VALOR"), &g, 150, 0.5, 47, 5).displayFormat = QString::fromLatin1(kMoeda);
    g.footer.height = 6;
    g.footer.addAggregate(QStringLiteral("VALOR"), &g, 150, 0, 47, 5, {.bold = true}).displayFormat =
        QString::fromLatin1(kMoeda);
    r.detail.height = 5;
    r.detail.addLine(0, 0, 0, 5).stretchWithBand = true;
    TReportField& texto =
        r.detail.addField(&ds, QStringLiteral("DESCRICAO"), 1, 0, 120, 5, {.size = 9, .italic = true}, align);
    texto.stretch = true;
    TReportField& valor = r.detail.addField(&ds, QStringLiteral("VALOR"), 150, 0, 47, 5, {}, TReportAlign::Right);
    valor.displayFormat = QString::fromLatin1(kMoeda);
    valor.valign = TReportVAlign::Bottom;
    TReportText& nota = r.detail.addText(QStringLiteral("conferido"), 125, 5, 20, 4, {.size = 7});
    nota.shiftRelativeTo = &texto;
    nota.background = QColor(0xF0, 0xF0, 0xF0);
    r.summary.height = 10;
    r.summary.addText(QStringLiteral("Total geral"), 100, 2, 45, 5, {.bold = true});
    r.summary.addAggregate(QStringLiteral("VALOR"), nullptr, 150, 2, 47, 5, {.bold = true}).displayFormat =
        QString::fromLatin1(kMoeda);
    r.pageFooter.height = 6;
    r.pageFooter.addSystemValue(TReportSystem::PageNofM, 0, 1, 197, 4, {.size = 8}, TReportAlign::Center);
}

TEST(ReportPages, ListingWhoseGroupsMoveToTheNextPage)
{
    auto ds = lancamentos();
    TReport r;
    montaListagem(r, *ds);
    EXPECT_TRUE(matches(r.layout(), "listagem"));
}

TEST(ReportPages, ListingWhoseGroupsRunOverPages)
{
    auto ds = lancamentos(60);
    TReport r;
    montaListagem(r, *ds);
    EXPECT_TRUE(matches(r.layout(), "listagem_grupos_longos"));
}

TEST(ReportPages, GrowingMemosInKeptGroups)
{
    struct Case {
        const char* golden;
        TReportAlign align;
        int rows;
        int perGroup;
    };
    // Groups that fit a page and move, and groups longer than a page.
    const Case cases[] = {
        {"memos_justificados", TReportAlign::Justify, 120, 9},
        {"memos_centrados", TReportAlign::Center, 60, 11},
        {"memos_longos", TReportAlign::Left, 150, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        auto ds = memos(c.rows, c.perGroup);
        TReport r;
        montaMemos(r, *ds, c.align);
        EXPECT_TRUE(matches(r.layout(), c.golden));
    }
}

// The benchmark's listing: groups of 40 rows kept together, almost a page
// each, so that nearly every one starts where it does not fit.
TEST(ReportPages, BenchmarkListing)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("ARQUIVO"), TFieldType::ftString, 20);
    ds.FieldDefs().Add(QStringLiteral("DESCRICAO"), TFieldType::ftString, 500);
    ds.FieldDefs().Add(QStringLiteral("VALOR"), TFieldType::ftBCD, 2);
    ds.CreateDataSet();
    for (int i = 0; i < 400; ++i) {
        const QString texto = i % 7 == 0 ? QStringLiteral("Empenho de despesa com manutenção de vias públicas, conforme "
                                                          "contrato nº %1 e seus aditivos de prazo e valor.")
                                                .arg(i)
                                          : QStringLiteral("Prestação de serviços nº %1").arg(i);
        ds.AppendRecord({Variant(QStringLiteral("ARQ-%1").arg(i / 40)), Variant(texto),
                         Variant(Decimal(qint64(i) * 1234 % 1000000, 2))});
    }
    ds.MergeChangeLog();
    TReport r;
    r.dataSet = &ds;
    r.pageHeader.height = 12;
    r.pageHeader.addText(QStringLiteral("Listagem"), 0, 0, 100, 7, {.size = 14, .bold = true});
    r.pageHeader.addSystemValue(TReportSystem::PageNofM, 150, 0, 47, 5, {.size = 8}, TReportAlign::Right);
    TReportGroup& g = r.addGroup(QStringLiteral("ARQUIVO"));
    g.keepTogether = true;
    g.header.height = 6;
    g.header.addBox(0, 0, 197, 6, QColor(0xD9, 0xD9, 0xD9));
    g.header.addField(&ds, QStringLiteral("ARQUIVO"), 1, 0.5, 60, 5, {.bold = true});
    g.footer.height = 6;
    g.footer.addAggregate(QStringLiteral("VALOR"), &g, 150, 0, 47, 5).displayFormat = QString::fromLatin1(kMoeda);
    r.detail.height = 5;
    r.detail.addField(&ds, QStringLiteral("DESCRICAO"), 0, 0, 140, 5, {.italic = true}, TReportAlign::Justify).stretch =
        true;
    r.detail.addField(&ds, QStringLiteral("VALOR"), 150, 0, 47, 5, {}, TReportAlign::Right).displayFormat =
        QString::fromLatin1(kMoeda);
    EXPECT_TRUE(matches(r.layout(), "listagem_do_bench"));
}

TEST(ReportPages, WrappedTextInFixedBoxes)
{
    TReport r;
    r.printDateTime = QDateTime(QDate(2026, 2, 3), QTime(14, 5, 6));
    r.detail.height = 60;
    const QString longo = memo(0) + QLatin1Char(' ') + memo(5);
    struct Box {
        TReportAlign align;
        TReportVAlign valign;
    };
    const Box boxes[] = {{TReportAlign::Left, TReportVAlign::Top},
                         {TReportAlign::Right, TReportVAlign::Center},
                         {TReportAlign::Center, TReportVAlign::Bottom},
                         {TReportAlign::Justify, TReportVAlign::Top}};
    double top = 0;
    for (const Box& b : boxes) {
        TReportText& t = r.detail.addText(longo, 0, top, 60, 14, {.family = QStringLiteral("DejaVu Serif"), .size = 8},
                                          b.align);
        t.wordWrap = true;
        t.valign = b.valign;
        t.background = QColor(0xEE, 0xEE, 0xEE);
        TReportText& u = r.detail.addText(memo(2), 70, top, 50, 14, {.family = QStringLiteral("DejaVu Sans Condensed")},
                                          b.align);
        u.wordWrap = true;
        u.valign = b.valign;
        r.detail.addText(memo(3), 130, top, 60, 5, {.family = QStringLiteral("DejaVu Sans Mono"), .underline = true},
                         b.align);
        top += 15;
    }
    EXPECT_TRUE(matches(r.layout(), "textos_em_caixas"));
}

TEST(ReportPages, TextTallerThanAPage)
{
    TReport r;
    r.pageHeader.height = 10;
    r.pageHeader.addText(QStringLiteral("Cabeçalho"), 0, 0, 100, 5);
    r.pageFooter.height = 5;
    r.pageFooter.addSystemValue(TReportSystem::PageNofM, 100, 0, 97, 5, {}, TReportAlign::Right);
    r.title.height = 20;
    r.title.addText(QStringLiteral("Título do relatório"), 0, 5, 197, 8, {.size = 16}, TReportAlign::Center);
    r.detail.height = 5;
    QStringList linhas;
    for (int i = 1; i <= 90; ++i)
        linhas << (i % 10 == 0 ? memo(i) + QLatin1Char(' ') + memo(i) : QStringLiteral("linha %1").arg(i));
    TReportText& t = r.detail.addText(linhas.join(QLatin1Char('\n')), 2, 0, 100, 5, {}, TReportAlign::Justify);
    t.stretch = true;
    r.detail.addBox(0, 0, 120, 5, {}, 0.2).stretchWithBand = true;
    r.detail.addLine(150, 0, 40, 5).stretchWithBand = true;
    r.summary.height = 6;
    r.summary.addText(QStringLiteral("fim"), 0, 0, 20, 5);
    EXPECT_TRUE(matches(r.layout(), "texto_maior_que_pagina"));
}

// A kept-together group per file whose rows each print a sub-report of its
// own groups (kept together too) and summary; an empty sub-report between.
TEST(ReportPages, SubReportsInsideKeptGroups)
{
    auto mestre = lancamentos(4);
    auto itens = memos(14, 5);
    auto vazio = lancamentos(0);
    TReport r;
    r.dataSet = mestre.get();
    r.pageHeader.height = 8;
    r.pageHeader.addText(QStringLiteral("Anexo"), 0, 0, 50, 5);
    r.pageHeader.addSystemValue(TReportSystem::PageNofM, 100, 0, 97, 5, {}, TReportAlign::Right);
    TReportGroup& g = r.addGroup(QStringLiteral("ARQUIVO"));
    g.keepTogether = true;
    g.header.height = 6;
    g.header.addField(mestre.get(), QStringLiteral("ARQUIVO"), 0, 0, 40, 5, {.bold = true});
    g.footer.height = 6;
    g.footer.addAggregate(QStringLiteral("VALOR"), &g, 150, 0, 47, 5).displayFormat = QString::fromLatin1(kMoeda);
    r.detail.height = 5;
    r.detail.addField(mestre.get(), QStringLiteral("DESCRICAO"), 0, 0, 100, 5);
    for (TClientDataSet* ds : {itens.get(), vazio.get()}) {
        TReport& s = r.detail.addSubReport(10, 180, 1);
        s.dataSet = ds;
        s.title.height = 5;
        s.title.addText(QStringLiteral("Itens"), 0, 0, 50, 5, {.bold = true});
        TReportGroup& sg = s.addGroup(QStringLiteral("SETOR"));
        sg.keepTogether = true;
        sg.header.height = 5;
        sg.header.addField(ds, QStringLiteral("SETOR"), 0, 0, 40, 5, {.italic = true});
        s.detail.height = 4;
        s.detail.addField(ds, QStringLiteral("DESCRICAO"), 5, 0, 120, 4, {.size = 8}).stretch = true;
        s.summary.height = 5;
        s.summary.addAggregate(QString(), nullptr, 0, 0, 30, 5).aggregate = TReportAggregateKind::Count;
    }
    r.summary.height = 6;
    r.summary.addText(QStringLiteral("Total geral"), 100, 0, 45, 5);
    r.summary.addAggregate(QStringLiteral("VALOR"), nullptr, 150, 0, 47, 5).displayFormat = QString::fromLatin1(kMoeda);
    EXPECT_TRUE(matches(r.layout(), "subrelatorios"));
}

// Files inside sectors, both kept together, a break after some footers and
// every kind of total in the summary.
TEST(ReportPages, NestedKeptGroupsAndSummary)
{
    auto ds = memos(90, 30);
    TReport r;
    r.dataSet = ds.get();
    r.pageHeader.height = 6;
    r.pageHeader.addSystemValue(TReportSystem::PageNumber, 0, 0, 50, 5);
    r.columnHeader.height = 6;
    r.columnHeader.addText(QStringLiteral("Descrição"), 0, 0, 100, 5, {.bold = true});
    TReportGroup& fora = r.addGroup(QStringLiteral("ARQUIVO"));
    fora.keepTogether = true;
    fora.header.height = 7;
    fora.header.addField(ds.get(), QStringLiteral("ARQUIVO"), 0, 1, 40, 5, {.bold = true});
    fora.footer.height = 6;
    fora.footer.addAggregate(QStringLiteral("VALOR"), &fora, 150, 0, 47, 5).displayFormat = QString::fromLatin1(kMoeda);
    TReportGroup& dentro = r.addGroup(QStringLiteral("SETOR"));
    dentro.keepTogether = true;
    dentro.header.height = 5;
    dentro.header.addField(ds.get(), QStringLiteral("SETOR"), 5, 0, 40, 5, {.italic = true});
    dentro.footer.height = 5;
    dentro.footer.addAggregate(QString(), &dentro, 150, 0, 47, 5).aggregate = TReportAggregateKind::Count;
    dentro.footer.beforePrint = [&](TReportBand& band) {
        band.pageBreakAfter = ds->FieldByName(QStringLiteral("SETOR")).AsString() == QLatin1String("S12");
    };
    r.detail.height = 5;
    r.detail.addField(ds.get(), QStringLiteral("DESCRICAO"), 10, 0, 130, 5, {}, TReportAlign::Justify).stretch = true;
    r.detail.addField(ds.get(), QStringLiteral("VALOR"), 150, 0, 47, 5, {}, TReportAlign::Right).displayFormat =
        QString::fromLatin1(kMoeda);
    r.summary.height = 30;
    r.summary.pageBreakBefore = true;
    const TReportAggregateKind kinds[] = {TReportAggregateKind::Sum, TReportAggregateKind::Count,
                                          TReportAggregateKind::Min, TReportAggregateKind::Max,
                                          TReportAggregateKind::Average};
    double top = 0;
    for (TReportAggregateKind k : kinds) {
        TReportAggregate& a = r.summary.addAggregate(QStringLiteral("VALOR"), nullptr, 150, top, 47, 5);
        a.aggregate = k;
        a.displayFormat = QString::fromLatin1(kMoeda);
        top += 6;
    }
    EXPECT_TRUE(matches(r.layout(), "grupos_aninhados"));
}

} // namespace ReportPagesTest_
