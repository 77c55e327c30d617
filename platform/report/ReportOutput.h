#pragma once
// The outputs of a laid-out report that need no screen: painting a page,
// PDF (optionally PDF/A-1b) and the spreadsheet. The printer is in
// platform/widgets/ReportPrinter.h.
#include "platform/report/ReportTypes.h"

#include <QPageLayout>
#include <QString>
#include <functional>

class QPainter;
struct TReportDocument;

// Paints one page (0-based) on a device with that many dots per millimetre,
// the sheet's corner at the painter's origin.
void ReportPaintPage(QPainter& painter, const TReportDocument& doc, int page, double dotsPerMmX,
                     double dotsPerMmY);
// Pages from..to (0-based), each painted as ReportPaintPage does; nextPage
// runs between two pages.
void ReportPaintPages(QPainter& painter, const TReportDocument& doc, int from, int to, double dotsPerMmX,
                      double dotsPerMmY, const std::function<void()>& nextPage);
// The paper and orientation of the report, without margins.
QPageLayout ReportPageLayout(const TReportPage& page);
// Raises EInOutError when the file cannot be written.
void ReportWritePdf(const TReportDocument& doc, const QString& fileName, const TReportOutput& output);
// The printed bands' values, one sheet row per line of a band, numbers and
// dates as typed cells. Raises EInOutError when the file cannot be written.
void ReportWriteXlsx(const TReportDocument& doc, const QString& fileName, const TReportOutput& output);
// The file the file devices propose: output.defaultFileName (else "Relatorio")
// in the documents folder, with the device's extension.
QString ReportDefaultFilePath(const TReportOutput& output, TReportDevice device);
