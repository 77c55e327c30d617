// The outputs of a report on the screen: the printer, the preview and the
// services the platform's windows put behind the logic.
#include "platform/tests/ReportTestUtil.h"

#include "platform/base/Exception.h"
#include "platform/report/ReportOutput.h"
#include "platform/testkit/Scopes.h"
#include "platform/ui/IDialogService.h"
#include "platform/widgets/JanelasPlataforma.h"
#include "platform/widgets/QtDialogService.h"
#include "platform/widgets/ReportPrinter.h"
#include "platform/widgets/ReportSaveDialog.h"
#include "platform/widgets/TReportPreview.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ReportPrinterTest_ {

class ReportPrinter : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_ds = lancamentos();
        montaListagem(m_report, *m_ds);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TClientDataSet> m_ds;
    TReport m_report;
};

TEST_F(ReportPrinter, PrinterGetsTheSamePages)
{
    const TReportDocument doc = m_report.layout();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_dir.filePath(QStringLiteral("impressora.pdf")));
    ReportSetupPrinter(printer, doc);
    ReportPrint(doc, printer);
    expectListagemTexts(pdfText(m_dir.filePath(QStringLiteral("impressora.pdf"))));
}

TEST_F(ReportPrinter, PreviewShowsEveryPageAtTheReportsZoom)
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

// A program with windows gets the preview, the printer, "Salvar como" and
// the Qt dialogs behind the services; before, each of them is missing.
TEST_F(ReportPrinter, TheWindowsGoBehindTheServices)
{
    // Without the runner's double for a moment, and everything back after.
    IDialogService* const duble = SetDialogService(nullptr);
    const ScopeExit volta([duble] {
        Remove_Janelas_Plataforma();
        SetDialogService(duble);
    });
    EXPECT_THROW(DialogService().MessageDlg(QStringLiteral("x"), mtInformation, {mbOK}), Exception);
    m_report.output.device = TReportDevice::Printer;
    EXPECT_THROW(m_report.print(), EInOutError);

    Instala_Janelas_Plataforma();
    EXPECT_NE(dynamic_cast<QtDialogService*>(&DialogService()), nullptr);
    const auto preview = TReport::setPreviewHandler({});
    const auto print = TReport::setPrintHandler({});
    const auto saveAs = TReport::setSaveAsHandler({});
    EXPECT_TRUE(preview);
    EXPECT_TRUE(print);
    EXPECT_TRUE(saveAs);
    Remove_Janelas_Plataforma();
    EXPECT_THROW(DialogService().MessageDlg(QStringLiteral("x"), mtInformation, {mbOK}), Exception);
}

// "Salvar como" with a bare name: the type chosen gives the extension, one
// type a row; the next dialog opens in the folder saved to.
TEST_F(ReportPrinter, SaveAsGivesABareNameItsTypesExtension)
{
    const TReportDocument doc = m_report.layout();
    ReportSetLastSaveFolder(QString());
    struct Case {
        TReportDevice preferred;
        const char* filter; // the type picked in the dialog; none: the first offered
        const char* file;
    };
    const Case cases[] = {
        {TReportDevice::Pdf, nullptr, "nome.pdf"},
        {TReportDevice::Xlsx, nullptr, "nome.xlsx"},
        {TReportDevice::Pdf, "Planilha (*.xlsx)", "outro.xlsx"},
        {TReportDevice::Xlsx, "PDF (*.pdf)", "outro.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TReportOutput out = m_report.output;
        out.defaultFileDevice = c.preferred;
        out.openAfterExport = false;
        TReportPreview preview(doc, out);
        QString startFolder;
        const QString bare = m_dir.filePath(QFileInfo(QString::fromLatin1(c.file)).completeBaseName());
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            startFolder = d->directory().absolutePath();
            if (c.filter) {
                d->selectNameFilter(QString::fromLatin1(c.filter));
                emit d->filterSelected(QString::fromLatin1(c.filter));
            }
            d->selectFile(bare);
            static_cast<QDialog*>(d)->accept();
        });
        ASSERT_TRUE(preview.save());
        EXPECT_TRUE(QFileInfo::exists(m_dir.filePath(QString::fromLatin1(c.file))));
        EXPECT_FALSE(QFileInfo::exists(bare));
        if (&c != &cases[0])
            EXPECT_EQ(startFolder, QDir(m_dir.path()).absolutePath());
    }
    ReportSetLastSaveFolder(QString());
}

} // namespace ReportPrinterTest_
