#include "platform/widgets/JanelasPlataforma.h"

#include "platform/report/TReport.h"
#include "platform/ui/IDialogService.h"
#include "platform/widgets/QtDialogService.h"
#include "platform/widgets/ReportPrinter.h"
#include "platform/widgets/TReportPreview.h"

#include <QFileDialog>

void Instala_Janelas_Plataforma()
{
    static QtDialogService qtService;
    SetDefaultDialogService(&qtService);
    TReport::setPreviewHandler([](const TReportDocument& doc, const TReportOutput& out) {
        TReportPreview preview(doc, out);
        preview.run();
    });
    TReport::setPrintHandler([](const TReportDocument& doc, const TReportOutput& out) {
        return ReportPrintOnPrinter(doc, out, out.showPrintDialog);
    });
    TReport::setSaveAsHandler([](const QString& proposal, TReportDevice device) {
        const QString filter = device == TReportDevice::Xlsx ? QStringLiteral("Planilha (*.xlsx)")
                                                             : QStringLiteral("PDF (*.pdf)");
        return QFileDialog::getSaveFileName(nullptr, QStringLiteral("Salvar como"), proposal, filter);
    });
}

void Remove_Janelas_Plataforma()
{
    SetDefaultDialogService(nullptr);
    TReport::setPreviewHandler({});
    TReport::setPrintHandler({});
    TReport::setSaveAsHandler({});
}
