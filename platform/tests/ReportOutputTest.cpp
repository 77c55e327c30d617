// The outputs of a report that need no screen: PDF (and PDF/A), spreadsheet,
// and the choice among the devices.
#include "ReportTestUtil.h"

#include "platform/base/Exception.h"
#include "platform/report/ReportOutput.h"

#include <QDir>
#include <QFileInfo>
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

TEST_F(ReportOutput, PdfHoldsTheTextsAndIsPdfA)
{
    m_report.output.pdfA = true;
    const QString file = path("listagem.pdf");
    ReportWritePdf(m_report.layout(), file, m_report.output);
    keep(file);

    expectListagemTexts(pdfText(file));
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

    // The printer and the "Salvar como" are the screen's: the handlers say
    // what the user did.
    std::vector<bool> printed;
    auto oldPrint = TReport::setPrintHandler([&](const TReportDocument&, const TReportOutput& out) {
        printed.push_back(out.showPrintDialog);
        return false; // the dialog cancelled
    });
    std::vector<QString> proposals;
    auto oldSaveAs = TReport::setSaveAsHandler([&](const QString& proposal, TReportDevice device) {
        proposals.push_back(proposal);
        return device == TReportDevice::Pdf ? path("escolhido.pdf") : QString();
    });
    m_report.output.device = TReportDevice::Printer;
    EXPECT_FALSE(m_report.print());
    EXPECT_EQ(printed, std::vector<bool>{true});
    m_report.output.device = TReportDevice::Pdf;
    m_report.output.fileName.clear();
    m_report.output.defaultFileName = QStringLiteral("Lancamentos");
    EXPECT_TRUE(m_report.print());
    EXPECT_TRUE(QFileInfo::exists(path("escolhido.pdf")));
    m_report.output.device = TReportDevice::Xlsx;
    EXPECT_FALSE(m_report.print()); // cancelled: nothing written, nothing opened
    ASSERT_EQ(proposals.size(), 2u);
    EXPECT_TRUE(proposals[0].endsWith(QStringLiteral("/Lancamentos.pdf")));
    EXPECT_TRUE(proposals[1].endsWith(QStringLiteral("/Lancamentos.xlsx")));
    EXPECT_EQ(opened.size(), 1u);

    TReport::setPreviewHandler(oldPreview);
    TReport::setFileOpener(oldOpener);
    TReport::setPrintHandler(oldPrint);
    TReport::setSaveAsHandler(oldSaveAs);
}

// A program without windows has no preview, printer or "Salvar como": those
// devices raise instead of reporting an output that never happened; a named
// file is still written.
TEST_F(ReportOutput, WithoutAScreenTheScreenDevicesRaise)
{
    auto oldPreview = TReport::setPreviewHandler({});
    auto oldPrint = TReport::setPrintHandler({});
    auto oldSaveAs = TReport::setSaveAsHandler({});
    for (TReportDevice device : {TReportDevice::None, TReportDevice::Screen, TReportDevice::Printer, TReportDevice::Pdf}) {
        SCOPED_TRACE(int(device));
        m_report.output.device = device;
        EXPECT_THROW(m_report.print(), EInOutError);
    }
    m_report.output.fileName = path("sem_tela.pdf");
    EXPECT_TRUE(m_report.print());
    EXPECT_TRUE(QFileInfo::exists(path("sem_tela.pdf")));
    TReport::setPreviewHandler(oldPreview);
    TReport::setPrintHandler(oldPrint);
    TReport::setSaveAsHandler(oldSaveAs);
}

} // namespace ReportOutputTest_
