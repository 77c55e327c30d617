#pragma once
// A laid-out report: pages of drawing operations in millimetres from the
// sheet's top left corner, with every text already broken into lines, and the
// printed bands' values for the spreadsheet.
#include "platform/base/Variant.h"
#include "platform/report/ReportTypes.h"

#include <QDateTime>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

struct TReportOp {
    enum class Kind : quint8 { Text, Line, Rect, Image };
    Kind kind = Kind::Text;
    // Text: the line's box (left, top, measured width, line height);
    // Rect and Image: the area.
    QRectF rect;
    double baseline = 0; // Text
    QString text;
    TReportFont font;
    QPointF p1, p2; // Line
    double penWidth = 0;
    QColor penColor;
    QColor fill;
    int image = -1; // index into TReportDocument::images

    double topY() const;
    double bottomY() const;
};

struct TReportPageOps {
    std::vector<TReportOp> ops;
};

// One value of a printed band, for the spreadsheet.
struct TReportCell {
    double left = 0; // on the sheet
    double top = 0;  // in the band
    double width = 0;
    Variant value;        // typed: numbers stay numbers
    QString numberFormat; // the element's mask, if any
    bool bold = false;
};

struct TReportSheetBand {
    std::vector<TReportCell> cells;
};

struct TReportDocument {
    TReportPage page;
    QDateTime printDateTime;
    std::vector<TReportPageOps> pages;
    std::vector<QImage> images;
    std::vector<TReportSheetBand> sheet;

    int pageCount() const { return int(pages.size()); }
    // Every text of a page in drawing order, one line each (tests, search).
    QStringList pageTexts(int page) const;
};
