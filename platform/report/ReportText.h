#pragma once
// Fonts and text measurement of reports. Text is measured and drawn with the
// same font objects, sized in hundredths of a millimetre without hinting, so
// the breaks found here are the breaks on every device. GUI thread only.
#include "platform/report/ReportTypes.h"

#include <QFont>
#include <QString>
#include <vector>

namespace ReportText {

// Drawing unit of the painters: hundredths of a millimetre.
inline constexpr double UnitsPerMm = 100.0;

// Registers the DejaVu fonts of the system (once).
void ensureFonts();
// The font as drawn in hundredths of a millimetre.
QFont qfont(const TReportFont& font);

// In millimetres.
double lineHeight(const TReportFont& font);
double ascent(const TReportFont& font);
double textWidth(const TReportFont& font, const QString& text);

struct Line {
    QString text;
    double width = 0;          // mm, without trailing blanks
    bool endsParagraph = true; // the last line of its paragraph (never justified)
};
// The text in lines no wider than `width` (mm), broken at word boundaries (a
// word longer than the width anywhere); line breaks in the text are kept.
std::vector<Line> wrap(const TReportFont& font, const QString& text, double width);
// The text's own lines only.
std::vector<Line> lines(const TReportFont& font, const QString& text);

} // namespace ReportText
