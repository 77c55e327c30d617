// The shared output settings of printed reports.
#include "core/ImprimeRelatorio.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/ini/TIniFile.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/testkit/Printers.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace ImprimeRelatorioTest_ {

// Needs the named program on the search path. The checks are EXPECT because ASSERT cannot be used
// in a function that returns a value; after a failure the caller goes on with whatever output
// there was.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Prepares a two-row report and catches what would reach the user: previews land in m_docs and
// m_outs, opened files in m_opened.
class ImprimeRelatorio : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_inst = std::make_unique<TestInstalacao>(QStringLiteral("2026"), false);
        // The author printed into each output comes from this entry, so it has to be written
        // before a test calls Imprime_Relatorio.
        TIniFile(m_inst->PastaPrograma() + QStringLiteral("GAVRO.INI"))
            .WriteString(QStringLiteral("RELATORIOS"), QStringLiteral("Autor"), QStringLiteral("Câmara de São Tomé"));
        m_ds.FieldDefs().Add(QStringLiteral("NOME"), TFieldType::ftString, 40);
        m_ds.FieldDefs().Add(QStringLiteral("VALOR"), TFieldType::ftBCD, 2);
        m_ds.CreateDataSet();
        m_ds.AppendRecord({Variant("Empenho de diárias"), Variant(Decimal(123456, 2))});
        m_ds.AppendRecord({Variant("Restituição"), Variant(Decimal(-5000, 2))});
        // Turns the two appended rows into the base data, leaving no pending changes in the
        // dataset.
        m_ds.MergeChangeLog();
        m_report.dataSet = &m_ds;
        m_report.pageHeader.height = 8;
        m_report.pageHeader.addText(QStringLiteral("Demonstrativo de Execução"), 0, 0, 100, 6);
        m_report.pageHeader.addSystemValue(TReportSystem::PageNofM, 120, 0, 70, 6, {}, TReportAlign::Right);
        m_report.detail.height = 5;
        m_report.detail.addField(&m_ds, QStringLiteral("NOME"), 0, 0, 100, 5);
        m_report.detail.addField(&m_ds, QStringLiteral("VALOR"), 120, 0, 70, 5, {}, TReportAlign::Right)
            .displayFormat = QStringLiteral("#,0.00;-#,0.00");
        // The handler replaces the preview window and runs during printing, the only moment at
        // which disabled controls can be observed, so it records that state along with copies of
        // the document and settings. The call returns the previous handler, which TearDown needs.
        m_previous = TReport::setPreviewHandler([this](const TReportDocument& doc, const TReportOutput& out) {
            m_docs.push_back(doc);
            m_outs.push_back(out);
            m_disabledWhilePrinting = m_ds.ControlsDisabled();
        });
        m_opener = TReport::setFileOpener([this](const QString& f) { m_opened << f; });
    }

    void TearDown() override
    {
        // The handlers are static and the lambdas hold this fixture's address; left in place, they
        // would be called on a destroyed object by a later test.
        TReport::setPreviewHandler(m_previous);
        TReport::setFileOpener(m_opener);
    }

    std::unique_ptr<TestInstalacao> m_inst;
    TClientDataSet m_ds;
    TReport m_report;
    TReport::TPreviewHandler m_previous;
    TReport::TFileOpener m_opener;
    std::vector<TReportDocument> m_docs;
    std::vector<TReportOutput> m_outs;
    QStringList m_opened;
    bool m_disabledWhilePrinting = false;
};

TEST_F(ImprimeRelatorio, FileNameGoesStraightToPdfA)
{
    const QString pdf = m_inst->Raiz() + QStringLiteral("Demonstrativo.pdf");
    // The blanks around the path are dropped before use. The file name alone switches the output
    // from the screen to PDF, which is why no preview may arrive.
    Imprime_Relatorio(m_report, QStringLiteral("  ") + pdf + QStringLiteral(" "), false);
    EXPECT_TRUE(m_docs.empty());
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString texto = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const char* s : {"Demonstrativo de Execução", "Página 1 de 1", "Empenho de diárias", "1.234,56", "Restituição",
                          "-50,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(s))) << s;
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("Câmara de São Tomé")));
    // These two marks in the metadata declare PDF/A-1b: part 1, conformance level B.
    const QString meta = run(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), pdf});
    EXPECT_TRUE(meta.contains(QStringLiteral("pdfaid:part=\"1\"")));
    EXPECT_TRUE(meta.contains(QStringLiteral("pdfaid:conformance=\"B\"")));
}

TEST_F(ImprimeRelatorio, SettingsOfEveryOutput)
{
    Imprime_Relatorio(m_report);
    ASSERT_EQ(m_outs.size(), 1u);
    const TReportOutput& o = m_outs[0];
    EXPECT_EQ(o.device, TReportDevice::Screen);
    EXPECT_EQ(o.zoom, TReportZoom::Percent);
    EXPECT_EQ(o.zoomPercent, 100);
    EXPECT_EQ(o.defaultFileDevice, TReportDevice::Pdf);
    EXPECT_EQ(o.author, "Câmara de São Tomé");
    EXPECT_TRUE(o.pdfA);
    EXPECT_EQ(o.application, "KWIM 8.0");
    EXPECT_TRUE(o.openAfterExport);
    // This setting lies on the report itself and not in its output, so it remains on the caller's
    // report after the call.
    EXPECT_EQ(m_report.noData, TReportNoData::BlankReport);
}

TEST_F(ImprimeRelatorio, DeviceOfTheReportStaysWithoutAFileName)
{
    const QString xlsx = m_inst->Raiz() + QStringLiteral("Demonstrativo.xlsx");
    // With an empty file name the report's own device and path are respected, and the finished
    // file is handed to the opener.
    m_report.output.device = TReportDevice::Xlsx;
    m_report.output.fileName = xlsx;
    Imprime_Relatorio(m_report, QString(), false);
    EXPECT_TRUE(m_docs.empty());
    EXPECT_TRUE(QFileInfo::exists(xlsx));
    EXPECT_EQ(m_opened, QStringList{xlsx});
}

TEST_F(ImprimeRelatorio, ReportWithoutDataPrintsBlank)
{
    // Without rows the page header still prints, as one page numbered 1 of 1, and the detail band
    // adds no text.
    m_ds.EmptyDataSet();
    Imprime_Relatorio(m_report);
    ASSERT_EQ(m_docs.size(), 1u);
    ASSERT_EQ(m_docs[0].pageCount(), 1);
    EXPECT_EQ(m_docs[0].pageTexts(0),
              QStringList({QStringLiteral("Demonstrativo de Execução"), QStringLiteral("Página 1 de 1")}));
}

TEST_F(ImprimeRelatorio, ControlsStillWhilePrintingWhenAsked)
{
    struct Caso {
        bool desabilita;
        bool vazio;
        bool esperado;
    };
    // The case with the empty dataset must come last, because the rows are not put back. With no
    // rows the controls stay enabled even when disabling is asked for.
    for (const Caso& c : std::vector<Caso>{{true, false, true}, {false, false, false}, {true, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.desabilita << c.vazio);
        if (c.vazio)
            m_ds.EmptyDataSet();
        // Cleared for each case, so that a true left by the one before cannot pass for a new
        // observation.
        m_disabledWhilePrinting = false;
        Imprime_Relatorio(m_report, QString(), c.desabilita);
        EXPECT_EQ(m_disabledWhilePrinting, c.esperado);
        EXPECT_FALSE(m_ds.ControlsDisabled());
    }
}

TEST_F(ImprimeRelatorio, ErrorsReachTheCallerWithTheControlsBack)
{
    // The dataset has rows and disabling is requested, so the controls have to be released on the
    // error path as well; the folder in the path does not exist, which makes the export fail.
    EXPECT_THROW(Imprime_Relatorio(m_report, m_inst->Raiz() + QStringLiteral("nao/existe/x.pdf"), true), Exception);
    EXPECT_FALSE(m_ds.ControlsDisabled());
}

} // namespace ImprimeRelatorioTest_
