#pragma once
// A laid-out report on the printer.
#include "platform/report/ReportTypes.h"

class QPrinter;
class QWidget;
struct TReportDocument;

// Paper, orientation and a full page without margins of its own.
void ReportSetupPrinter(QPrinter& printer, const TReportDocument& doc);
// Every page, or the range chosen in the printer's settings.
void ReportPrint(const TReportDocument& doc, QPrinter& printer);
// The printer set up for the report, its dialog first when `askFirst`, then
// the pages; false when the dialog was cancelled.
bool ReportPrintOnPrinter(const TReportDocument& doc, const TReportOutput& output, bool askFirst,
                          QWidget* parent = nullptr);
