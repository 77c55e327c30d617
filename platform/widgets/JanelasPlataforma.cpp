#include "platform/widgets/JanelasPlataforma.h"

#include "platform/report/TReport.h"
#include "platform/ui/IDialogService.h"
#include "platform/widgets/QtDialogService.h"
#include "platform/widgets/ReportPrinter.h"
#include "platform/widgets/ReportSaveDialog.h"
#include "platform/widgets/TReportPreview.h"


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
        return ReportChooseSaveFile(nullptr, proposal, {device}).file;
    });
}

void Remove_Janelas_Plataforma()
{
    SetDefaultDialogService(nullptr);
    TReport::setPreviewHandler({});
    TReport::setPrintHandler({});
    TReport::setSaveAsHandler({});
}
