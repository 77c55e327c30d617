#pragma once
// The outputs of a laid-out report: painting a page, the printer, PDF
// (optionally PDF/A-1b) and the spreadsheet.
#include "platform/report/ReportTypes.h"

#include <QString>

class QPainter;
class QPrinter;
struct TReportDocument;

// Paints one page (0-based) on a device with that many dots per millimetre,
// the sheet's corner at the painter's origin.
void ReportPaintPage(QPainter& painter, const TReportDocument& doc, int page, double dotsPerMmX,
                     double dotsPerMmY);
// Paper, orientation and a full page without margins of its own.
void ReportSetupPrinter(QPrinter& printer, const TReportDocument& doc);
// Every page, or the range chosen in the printer's settings.
void ReportPrint(const TReportDocument& doc, QPrinter& printer);
// Raises EInOutError when the file cannot be written.
void ReportWritePdf(const TReportDocument& doc, const QString& fileName, const TReportOutput& output);
// The printed bands' values, one sheet row per line of a band, numbers and
// dates as typed cells. Raises EInOutError when the file cannot be written.
void ReportWriteXlsx(const TReportDocument& doc, const QString& fileName, const TReportOutput& output);
// The file the file devices propose: output.defaultFileName (else "Relatorio")
// in the documents folder, with the device's extension.
QString ReportDefaultFilePath(const TReportOutput& output, TReportDevice device);
