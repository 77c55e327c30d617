#include "platform/report/ReportText.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QTextLayout>
#include <cmath>
#include <memory>

namespace ReportText {
namespace ReportText_ {

// fonts-dejavu-core; when it is missing the system's font matching decides.
const char* const kFontDir = "/usr/share/fonts/truetype/dejavu";

struct Metrics {
    QFont font;
    QFontMetricsF fm;
    explicit Metrics(const QFont& f) : font(f), fm(f) {}
};

QString key(const TReportFont& f)
{
    return QStringLiteral("%1|%2|%3%4%5").arg(f.family).arg(f.size, 0, 'f', 3).arg(int(f.bold)).arg(int(f.italic))
        .arg(int(f.underline));
}

const Metrics& metrics(const TReportFont& f)
{
    static QHash<QString, std::shared_ptr<Metrics>> cache;
    const QString k = key(f);
    auto it = cache.find(k);
    if (it == cache.end())
        it = cache.insert(k, std::make_shared<Metrics>(qfont(f)));
    return **it;
}

double toMm(double units) { return units / UnitsPerMm; }

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

QString trimRight(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && isBlank(s.at(n - 1)))
        --n;
    return s.left(n);
}

QStringList paragraphs(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

} // namespace ReportText_

void ensureFonts()
{
    static const bool done = [] {
        const QDir dir(QString::fromLatin1(ReportText_::kFontDir));
        for (const QString& f : dir.entryList({QStringLiteral("DejaVu*.ttf")}, QDir::Files, QDir::Name))
            QFontDatabase::addApplicationFont(dir.filePath(f));
        return true;
    }();
    (void)done;
}

QFont qfont(const TReportFont& f)
{
    ensureFonts();
    QFont q(f.family);
    q.setPixelSize(std::max(1, int(std::lround(f.size * 25.4 / 72.0 * UnitsPerMm))));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setHintingPreference(QFont::PreferNoHinting);
    q.setStyleStrategy(QFont::PreferOutline);
    q.setKerning(true);
    return q;
}

double lineHeight(const TReportFont& f) { return ReportText_::toMm(ReportText_::metrics(f).fm.height()); }

double ascent(const TReportFont& f) { return ReportText_::toMm(ReportText_::metrics(f).fm.ascent()); }

double textWidth(const TReportFont& f, const QString& text)
{
    return ReportText_::toMm(ReportText_::metrics(f).fm.horizontalAdvance(text));
}

std::vector<Line> lines(const TReportFont& f, const QString& text)
{
    std::vector<Line> out;
    for (const QString& p : ReportText_::paragraphs(text)) {
        const QString t = ReportText_::trimRight(p);
        out.push_back({t, textWidth(f, t), true});
    }
    return out;
}

std::vector<Line> wrap(const TReportFont& f, const QString& text, double width)
{
    const ReportText_::Metrics& m = ReportText_::metrics(f);
    const double limit = std::max(0.0, width) * UnitsPerMm;
    std::vector<Line> out;
    for (const QString& p : ReportText_::paragraphs(text)) {
        if (p.isEmpty()) {
            out.push_back({QString(), 0, true});
            continue;
        }
        QTextLayout layout(p, m.font);
        QTextOption opt;
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opt);
        layout.beginLayout();
        std::vector<Line> para;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(limit);
            const QString t = ReportText_::trimRight(p.mid(line.textStart(), line.textLength()));
            para.push_back({t, ReportText_::toMm(m.fm.horizontalAdvance(t)), false});
        }
        layout.endLayout();
        if (para.empty())
            para.push_back({QString(), 0, false});
        para.back().endsParagraph = true;
        out.insert(out.end(), para.begin(), para.end());
    }
    return out;
}

} // namespace ReportText
