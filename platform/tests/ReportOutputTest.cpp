// The outputs of a report: PDF (and PDF/A), printer, spreadsheet, preview
// and the choice among them.
#include "ReportTestUtil.h"

#include "platform/base/Exception.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/TReportPreview.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ReportOutputTest_ {

class ReportOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_ds = lancamentos();
        montaListagem(m_report, *m_ds);
        m_report.output.author = QStringLiteral("Prefeitura Municipal de São João");
    }

    // Keeps the files for a person to look at when REPORT_TEST_OUTPUT names a folder.
    void keep(const QString& file)
    {
        const QString dest = qEnvironmentVariable("REPORT_TEST_OUTPUT");
        if (!dest.isEmpty()) {
            const QString target = QDir(dest).filePath(QFileInfo(file).fileName());
            QFile::remove(target);
            QFile::copy(file, target);
        }
    }

    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
    std::unique_ptr<TClientDataSet> m_ds;
    TReport m_report;
};

const QStringList kExpected = {
    QStringLiteral("Relatório de Lançamentos — Conferência"),
    QStringLiteral("Página 1 de 3"),
    QStringLiteral("Página 2 de 3"),
    QStringLiteral("Página 3 de 3"),
    QStringLiteral("Arquivo: ARQ-A"),
    QStringLiteral("Prestação de serviços nº 24"),
    QStringLiteral("25/01/2026"),
    QStringLiteral("1.000,00"),
    QStringLiteral("234,56"),
    QStringLiteral("24.234,56"),
    QStringLiteral("72.703,68"),
    QStringLiteral("Data: 03/02/2026"),
    QStringLiteral("Hora: 14:05:06"),
};

// pdftotext keeps the columns apart with runs of blanks: one blank will do.
void expectTexts(const QString& pdf)
{
    const QString text = pdf.simplified();
    for (const QString& t : kExpected) {
        SCOPED_TRACE(t.toStdString());
        EXPECT_TRUE(text.contains(t));
    }
    // Page by page, in order.
    const qsizetype p1 = text.indexOf(QStringLiteral("Página 1 de 3"));
    const qsizetype b = text.indexOf(QStringLiteral("Arquivo: ARQ-B"));
    const qsizetype p2 = text.indexOf(QStringLiteral("Página 2 de 3"));
    EXPECT_LT(p1, p2);
    EXPECT_LT(p2, b);
}

TEST_F(ReportOutput, PdfHoldsTheTextsAndIsPdfA)
{
    m_report.output.pdfA = true;
    const QString file = path("listagem.pdf");
    ReportWritePdf(m_report.layout(), file, m_report.output);
    keep(file);

    expectTexts(pdfText(file));
    const QString info = runTool(QStringLiteral("pdfinfo"), {file});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+Prefeitura Municipal de São João"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Relatório de Lançamentos\\n"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595\\.?\\d* x 84[12]\\.?\\d* pts \\(A4\\)"))));
    const QString meta = runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), file});
    EXPECT_TRUE(meta.contains(QStringLiteral("pdfaid:part=\"1\"")));
    EXPECT_TRUE(meta.contains(QStringLiteral("pdfaid:conformance=\"B\"")));
    const QString fonts = runTool(QStringLiteral("pdffonts"), {file});
    EXPECT_TRUE(fonts.contains(QStringLiteral("DejaVuSans-Bold")));
    for (const QString& line : fonts.split(QLatin1Char('\n')).mid(2, -1)) {
        const QStringList cols = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (cols.size() >= 5) { // name type encoding emb sub uni object generation
            EXPECT_EQ(cols[cols.size() - 5], "yes") << line.toStdString();
        }
    }

    // Page 1 as a picture.
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("1"), file, path("listagem")});
    const QImage png(path("listagem-1.png"));
    ASSERT_FALSE(png.isNull());
    keep(path("listagem-1.png"));
    // The grey band of the group header is there, near the top.
    bool grey = false;
    for (int y = 0; y < png.height() / 4 && !grey; ++y)
        grey = png.pixelColor(png.width() / 2, y) == QColor(0xD9, 0xD9, 0xD9);
    EXPECT_TRUE(grey);
}

TEST_F(ReportOutput, PlainPdfMakesNoPdfAClaim)
{
    const QString file = path("simples.pdf");
    ReportWritePdf(m_report.layout(), file, m_report.output);
    EXPECT_FALSE(runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), file}).contains(QStringLiteral("pdfaid")));
}

TEST_F(ReportOutput, PdfThatCannotBeWrittenRaises)
{
    EXPECT_THROW(ReportWritePdf(m_report.layout(), path("nao/existe/x.pdf"), m_report.output), EInOutError);
}

TEST_F(ReportOutput, PrinterGetsTheSamePages)
{
    const TReportDocument doc = m_report.layout();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("impressora.pdf"));
    ReportSetupPrinter(printer, doc);
    ReportPrint(doc, printer);
    expectTexts(pdfText(path("impressora.pdf")));
}

TEST_F(ReportOutput, SpreadsheetHasTypedCellsFromTheRows)
{
    m_report.output.application = QStringLiteral("KWIM 8.0");
    const QString file = path("listagem.xlsx");
    ReportWriteXlsx(m_report.layout(), file, m_report.output);
    keep(file);

    const auto rows = readSheet(file);
    auto rowWith = [&](const QString& text) -> const std::map<int, SheetCell>* {
        for (const auto& r : rows)
            for (const auto& [col, c] : r)
                if (!c.number && c.text == text)
                    return &r;
        return nullptr;
    };
    // The page header once, the captions, then group by group.
    EXPECT_TRUE(rowWith(QStringLiteral("Relatório de Lançamentos — Conferência")));
    const auto* caption = rowWith(QStringLiteral("Descrição"));
    ASSERT_TRUE(caption);
    int valorCol = -1, dataCol = -1;
    for (const auto& [col, c] : *caption) {
        if (c.text == "Valor")
            valorCol = col;
        if (c.text == "Data")
            dataCol = col;
    }
    ASSERT_GE(valorCol, 0);
    ASSERT_GE(dataCol, 0);

    const auto* linha = rowWith(QStringLiteral("Prestação de serviços nº 25"));
    ASSERT_TRUE(linha);
    ASSERT_TRUE(linha->count(valorCol));
    EXPECT_TRUE(linha->at(valorCol).number);
    EXPECT_DOUBLE_EQ(linha->at(valorCol).value, 234.56);
    ASSERT_TRUE(linha->count(dataCol));
    EXPECT_TRUE(linha->at(dataCol).number);
    EXPECT_EQ(linha->at(dataCol).value, double(QDate(1899, 12, 30).daysTo(QDate(2026, 1, 25))));

    const auto* total = rowWith(QStringLiteral("Total geral:"));
    ASSERT_TRUE(total);
    ASSERT_TRUE(total->count(valorCol));
    EXPECT_TRUE(total->at(valorCol).number);
    EXPECT_DOUBLE_EQ(total->at(valorCol).value, 72703.68);

    int detalhes = 0;
    for (const auto& r : rows)
        for (const auto& [col, c] : r)
            detalhes += c.text.startsWith(QStringLiteral("Prestação de serviços nº")) ? 1 : 0;
    EXPECT_EQ(detalhes, 75);
    // No page numbers, the header not repeated per page.
    for (const auto& r : rows)
        for (const auto& [col, c] : r)
            EXPECT_FALSE(c.text.startsWith(QStringLiteral("Página"))) << c.text.toStdString();

    const QByteArray styles = zipEntry(file, "xl/styles.xml");
    EXPECT_TRUE(styles.contains("formatCode=\"#,##0.00;-#,##0.00\""));
    EXPECT_TRUE(styles.contains("formatCode=\"dd/mm/yyyy\""));
    EXPECT_TRUE(zipEntry(file, "docProps/app.xml").contains("<Application>KWIM 8.0</Application>"));
    const QString core = QString::fromUtf8(zipEntry(file, "docProps/core.xml"));
    EXPECT_TRUE(core.contains(QStringLiteral("<dc:creator>Prefeitura Municipal de São João</dc:creator>")));
    EXPECT_TRUE(core.contains(QStringLiteral("<dc:title>Relatório de Lançamentos</dc:title>")));
}

TEST_F(ReportOutput, DeviceChoosesTheOutput)
{
    std::vector<QString> previews, opened;
    auto oldPreview = TReport::setPreviewHandler(
        [&](const TReportDocument& doc, const TReportOutput& out) { previews.push_back(doc.pageTexts(0).first()); });
    auto oldOpener = TReport::setFileOpener([&](const QString& f) { opened.push_back(f); });

    EXPECT_TRUE(m_report.print()); // no device: the screen
    EXPECT_EQ(previews, std::vector<QString>{QStringLiteral("Relatório de Lançamentos — Conferência")});

    m_report.output.device = TReportDevice::Pdf;
    m_report.output.fileName = path("saida.pdf");
    EXPECT_TRUE(m_report.print());
    EXPECT_TRUE(pdfText(path("saida.pdf")).contains(QStringLiteral("72.703,68")));

    m_report.output.device = TReportDevice::Xlsx;
    m_report.output.fileName = path("saida.xlsx");
    m_report.output.openAfterExport = true;
    EXPECT_TRUE(m_report.print());
    EXPECT_EQ(opened, std::vector<QString>{path("saida.xlsx")});
    EXPECT_EQ(previews.size(), 1u);

    TReport::setPreviewHandler(oldPreview);
    TReport::setFileOpener(oldOpener);
}

TEST_F(ReportOutput, PreviewShowsEveryPageAtTheReportsZoom)
{
    const TReportDocument doc = m_report.layout();
    struct Case {
        TReportZoom zoom;
        int percent;
        QPrintPreviewWidget::ZoomMode mode;
        double factor;
    };
    for (const Case& c : std::vector<Case>{{TReportZoom::Percent, 100, QPrintPreviewWidget::CustomZoom, 1.0},
                                           {TReportZoom::Percent, 80, QPrintPreviewWidget::CustomZoom, 0.8},
                                           {TReportZoom::PageWidth, 100, QPrintPreviewWidget::FitToWidth, 0}}) {
        SCOPED_TRACE(c.percent);
        TReportOutput out = m_report.output;
        out.zoom = c.zoom;
        out.zoomPercent = c.percent;
        TReportPreview preview(doc, out);
        preview.show();
        preview.previewWidget()->updatePreview();
        EXPECT_EQ(preview.previewWidget()->pageCount(), 3);
        EXPECT_EQ(preview.previewWidget()->viewMode(), QPrintPreviewWidget::SinglePageView);
        EXPECT_EQ(preview.previewWidget()->zoomMode(), c.mode);
        if (c.factor > 0) {
            EXPECT_NEAR(preview.previewWidget()->zoomFactor(), c.factor, 0.001);
        }
        preview.close();
    }
}

} // namespace ReportOutputTest_
