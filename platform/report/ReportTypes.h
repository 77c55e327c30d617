#pragma once
// The small value types of printed reports: fonts, alignment, the page and
// the output settings. Every length is in millimetres.
#include <QColor>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

// Fonts are the DejaVu families, so that line breaks and page breaks come out
// the same on every machine: "DejaVu Sans", "DejaVu Sans Condensed",
// "DejaVu Sans Mono", "DejaVu Serif", "DejaVu Serif Condensed".
struct TReportFont {
    QString family = QStringLiteral("DejaVu Sans");
    double size = 10; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;

    bool operator==(const TReportFont&) const = default;
};

enum class TReportAlign { Left, Center, Right, Justify };
enum class TReportVAlign { Top, Center, Bottom };

struct TReportPage {
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double marginLeft = 6.35;
    double marginTop = 6.35;
    double marginRight = 6.35;
    double marginBottom = 6.35;

    // The sheet as it lies (landscape swaps the sides).
    double width() const;
    double height() const;
    // Room between the side margins.
    double printableWidth() const { return width() - marginLeft - marginRight; }
};

// Page numbers and the moment of printing.
enum class TReportSystem {
    PageNumber,  // format "%1" (default) or e.g. "pag %1"
    PageCount,   // "%1"
    PageNofM,    // "%1" the page, "%2" the count; default "Página %1 de %2"
    PrintDate,   // date mask, default "dd/mm/yyyy"
    PrintTime,   // default "hh:nn:ss"
    PrintDateTime // default "dd/mm/yyyy hh:nn:ss"
};

enum class TReportAggregateKind { Sum, Count, Min, Max, Average };

// What a report with a data set but no records gives.
enum class TReportNoData {
    BlankPage,   // one empty page
    BlankReport, // every band but the rows: headers, title, summary, footers
    NoPages      // nothing; print() returns false
};

enum class TReportDevice { None, Screen, Printer, Pdf, Xlsx };

enum class TReportZoom { Percent, PageWidth, WholePage };

struct TReportOutput {
    // None: the screen preview.
    TReportDevice device = TReportDevice::None;
    // The file of Pdf and Xlsx output.
    QString fileName;
    // Printer: ask for the printer first. Pdf/Xlsx without a file name: ask
    // for the file (else the default name in the documents folder).
    bool showPrintDialog = true;
    // What the preview's save offers, in the documents folder.
    TReportDevice defaultFileDevice = TReportDevice::Pdf;
    QString defaultFileName;

    // Document properties (PDF and spreadsheet).
    QString documentTitle;
    QString author;       // the PDF carries it as its creator
    bool pdfA = false;    // PDF/A-1b
    QString application;  // the spreadsheet's application name
    bool openAfterExport = false; // open the spreadsheet once written

    // Preview window: the pages one under the other.
    TReportZoom zoom = TReportZoom::Percent;
    int zoomPercent = 100;
    bool maximized = true;
};
