#include "platform/widgets/ReportPrinter.h"

#include "platform/base/Exception.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/TReportDocument.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

void ReportSetupPrinter(QPrinter& printer, const TReportDocument& doc)
{
    printer.setFullPage(true);
    printer.setPageLayout(ReportPageLayout(doc.page));
}

void ReportPrint(const TReportDocument& doc, QPrinter& printer)
{
    if (doc.pageCount() == 0)
        return;
    int from = 0;
    int to = doc.pageCount() - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::clamp(printer.fromPage() - 1, 0, to);
        to = std::clamp(printer.toPage() > 0 ? printer.toPage() - 1 : to, from, to);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        throw EInOutError(QStringLiteral("Não foi possível iniciar a impressão."));
    // Sheet coordinates: the printer's full page, whatever it cannot reach.
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const double dpmmX = paper.width() / doc.page.width();
    const double dpmmY = paper.height() / doc.page.height();
    const QRectF pageRect = printer.pageRect(QPrinter::DevicePixel);
    painter.translate(paper.left() - pageRect.left(), paper.top() - pageRect.top());
    const QTransform base = painter.transform();
    ReportPaintPages(painter, doc, from, to, dpmmX, dpmmY, [&] {
        printer.newPage();
        painter.setTransform(base);
    });
    painter.end();
}

bool ReportPrintOnPrinter(const TReportDocument& doc, const TReportOutput& output, bool askFirst, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    ReportSetupPrinter(printer, doc);
    printer.setDocName(output.documentTitle);
    if (askFirst) {
        QPrintDialog dialog(&printer, parent);
        dialog.setMinMax(1, doc.pageCount());
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    ReportPrint(doc, printer);
    return true;
}
