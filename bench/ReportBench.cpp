// Rows per second of the band reports: the layout of a grouped listing (with
// groups kept together and a growing memo), and its PDF and spreadsheet.
// Baselines: the layout of 1,000 rows for the layout of 5,000 (a layout
// grows with its rows), the same texts drawn straight onto a PDF writer for
// the PDF, the same values written straight into a workbook for the
// spreadsheet.
#include "bench/BaseGBench.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportText.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <xlsxwriter.h>

namespace ReportBench_ {

// `rodada` numbers the texts apart, so that no text was measured before.
std::unique_ptr<TClientDataSet> dados(int linhas, int rodada = 0)
{
    auto ds = std::make_unique<TClientDataSet>();
    ds->FieldDefs().Add(QStringLiteral("ARQUIVO"), TFieldType::ftString, 20);
    ds->FieldDefs().Add(QStringLiteral("DESCRICAO"), TFieldType::ftString, 500);
    ds->FieldDefs().Add(QStringLiteral("VALOR"), TFieldType::ftBCD, 2);
    ds->CreateDataSet();
    for (int i = 0; i < linhas; ++i) {
        const int n = i + rodada * linhas;
        const QString texto = i % 7 == 0 ? QStringLiteral("Empenho de despesa com manutenção de vias públicas, conforme "
                                                          "contrato nº %1 e seus aditivos de prazo e valor.")
                                                .arg(n)
                                          : QStringLiteral("Prestação de serviços nº %1").arg(n);
        ds->AppendRecord({Variant(QStringLiteral("ARQ-%1").arg(i / 40)), Variant(texto),
                          Variant(Decimal(qint64(i) * 1234 % 1000000, 2))});
    }
    ds->MergeChangeLog();
    return ds;
}

void monta(TReport& r, TDataSet& ds)
{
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
    g.footer.addAggregate(QStringLiteral("VALOR"), &g, 150, 0, 47, 5).displayFormat = QStringLiteral("#,0.00;-#,0.00");
    r.detail.height = 5;
    TReportField& memo = r.detail.addField(&ds, QStringLiteral("DESCRICAO"), 0, 0, 140, 5, {.italic = true},
                                           TReportAlign::Justify);
    memo.stretch = true;
    r.detail.addField(&ds, QStringLiteral("VALOR"), 150, 0, 47, 5, {}, TReportAlign::Right).displayFormat =
        QStringLiteral("#,0.00;-#,0.00");
}

void BM_Layout(benchmark::State& state)
{
    auto ds = dados(int(state.range(0)));
    TReport r;
    monta(r, *ds);
    int pages = 0;
    for (auto _ : state) {
        const TReportDocument doc = r.layout();
        pages = doc.pageCount();
        benchmark::DoNotOptimize(pages);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["paginas"] = pages;
}
BENCHMARK(BM_Layout)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The same listing with texts never measured before in every round: the
// layout without help from the measurements of earlier layouts.
void BM_LayoutNewTexts(benchmark::State& state)
{
    int rodada = 0;
    int pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto ds = dados(int(state.range(0)), ++rodada);
        TReport r;
        monta(r, *ds);
        state.ResumeTiming();
        const TReportDocument doc = r.layout();
        pages = doc.pageCount();
        benchmark::DoNotOptimize(pages);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["paginas"] = pages;
}
BENCHMARK(BM_LayoutNewTexts)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The listing laid out once, with the output settings of both writers.
struct Listagem {
    std::unique_ptr<TClientDataSet> ds;
    TReport r;
    TReportDocument doc;
    QTemporaryDir dir;

    explicit Listagem(int linhas) : ds(dados(linhas))
    {
        monta(r, *ds);
        r.output.pdfA = true;
        r.output.application = QStringLiteral("KWIM 8.0");
        doc = r.layout();
    }
    QString arquivo(const char* nome) const { return dir.filePath(QString::fromLatin1(nome)); }
};

void BM_Pdf(benchmark::State& state)
{
    const Listagem l(int(state.range(0)));
    for (auto _ : state)
        ReportWritePdf(l.doc, l.arquivo("b.pdf"), l.r.output);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Pdf)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_Xlsx(benchmark::State& state)
{
    const Listagem l(int(state.range(0)));
    for (auto _ : state)
        ReportWriteXlsx(l.doc, l.arquivo("b.xlsx"), l.r.output);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Xlsx)->Arg(1000)->Unit(benchmark::kMillisecond);

// The document's texts drawn in their fonts at their places on a PDF
// writer of the same resolution, page after page.
void BM_PdfSimples(benchmark::State& state)
{
    const Listagem l(int(state.range(0)));
    const TReportDocument& doc = l.doc;
    for (auto _ : state) {
        QPdfWriter writer(l.arquivo("s.pdf"));
        writer.setResolution(1200);
        QPainter painter(&writer);
        const double k = 1200 / 25.4;
        for (size_t p = 0; p < doc.pages.size(); ++p) {
            if (p > 0)
                writer.newPage();
            for (const TReportOp& op : doc.pages[p].ops)
                if (op.kind == TReportOp::Kind::Text) {
                    QFont f = ReportText::qfont(op.font);
                    f.setPixelSize(std::max(1, int(f.pixelSize() * k / ReportText::UnitsPerMm)));
                    painter.setFont(f);
                    painter.drawText(QPointF(op.rect.left(), op.baseline) * k, op.text);
                }
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PdfSimples)->Arg(1000)->Unit(benchmark::kMillisecond);

// The document's spreadsheet values, one row per band line, written as they
// are into a workbook.
void BM_XlsxSimples(benchmark::State& state)
{
    const Listagem l(int(state.range(0)));
    const QByteArray arquivo = l.arquivo("s.xlsx").toLocal8Bit();
    for (auto _ : state) {
        lxw_workbook* wb = workbook_new(arquivo.constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        lxw_row_t linha = 0;
        for (const TReportSheetBand& banda : l.doc.sheet) {
            lxw_col_t coluna = 0;
            for (const TReportCell& c : banda.cells) {
                if (c.value.type() == Variant::Type::Decimal)
                    worksheet_write_number(ws, linha, coluna++, c.value.toDouble(), nullptr);
                else
                    worksheet_write_string(ws, linha, coluna++, c.value.toString().toUtf8().constData(), nullptr);
            }
            ++linha;
        }
        workbook_close(wb);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_XlsxSimples)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace ReportBench_

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return BaseGBench::Roda(
        argc, argv,
        {{"layout de 5000 linhas / 5 x o de 1000", "BM_Layout/5000", "BM_Layout/1000", 5},
         {"layout de 5000 linhas com textos novos / 5 x o de 1000", "BM_LayoutNewTexts/5000", "BM_LayoutNewTexts/1000", 5},
         {"PDF/A de 1000 linhas / os mesmos textos num PDF", "BM_Pdf/1000", "BM_PdfSimples/1000"},
         {"planilha de 1000 linhas / os mesmos valores numa planilha", "BM_Xlsx/1000", "BM_XlsxSimples/1000"}});
}
