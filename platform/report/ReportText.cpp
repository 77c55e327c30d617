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

const Metrics& metricsByKey(const TReportFont& f)
{
    static QHash<QString, std::shared_ptr<Metrics>> cache;
    const QString k = key(f);
    auto it = cache.find(k);
    if (it == cache.end())
        it = cache.insert(k, std::make_shared<Metrics>(qfont(f)));
    return **it;
}

// A report uses a handful of fonts, asked for on every text: the last ones
// found, compared field by field before building the key.
const Metrics& metrics(const TReportFont& f)
{
    struct Seen {
        TReportFont font;
        const Metrics* m;
    };
    static std::vector<Seen> seen;
    static size_t last = 0;
    if (last < seen.size() && seen[last].font == f)
        return *seen[last].m;
    for (size_t i = 0; i < seen.size(); ++i) {
        if (seen[i].font == f) {
            last = i;
            return *seen[i].m;
        }
    }
    if (seen.size() >= 64)
        seen.clear();
    seen.push_back({f, &metricsByKey(f)});
    last = seen.size() - 1;
    return *seen[last].m;
}

// Measured texts and broken paragraphs, by font (its metrics), text and
// width. Bounded, in two halves: when the newer is full the older goes and
// the newer takes its place, and what the older still held moves up when
// asked for. A report somewhat larger than a half laid out again keeps most
// of its texts, where emptying the whole cache when full would keep none.
template <typename Key, typename Value> class BoundedCache {
public:
    explicit BoundedCache(qsizetype half) : m_half(half) {}

    const Value* find(const Key& k)
    {
        if (auto it = m_newer.constFind(k); it != m_newer.constEnd())
            return &*it;
        auto it = m_older.find(k);
        if (it == m_older.end())
            return nullptr;
        Value v = std::move(*it);
        m_older.erase(it);
        return &*insert(k, std::move(v));
    }
    typename QHash<Key, Value>::iterator insert(const Key& k, Value v)
    {
        if (m_newer.size() >= m_half) {
            m_older = std::move(m_newer);
            m_newer = QHash<Key, Value>();
        }
        return m_newer.insert(k, std::move(v));
    }

private:
    qsizetype m_half;
    QHash<Key, Value> m_newer, m_older;
};

struct WidthKey {
    const Metrics* m;
    QString text;
    bool operator==(const WidthKey&) const = default;
};
size_t qHash(const WidthKey& k, size_t seed = 0) { return qHashMulti(seed, quintptr(k.m), k.text); }

struct WrapKey {
    const Metrics* m;
    double width;
    QString text;
    bool operator==(const WrapKey&) const = default;
};
size_t qHash(const WrapKey& k, size_t seed = 0) { return qHashMulti(seed, quintptr(k.m), k.width, k.text); }

// Texts and paragraphs of each half: a listing of some thousand rows fits.
constexpr qsizetype kHalfWidths = 20000;
constexpr qsizetype kHalfWraps = 10000;

double advance(const Metrics& m, const QString& text)
{
    static BoundedCache<WidthKey, double> cache(kHalfWidths);
    WidthKey k{&m, text};
    if (const double* w = cache.find(k))
        return *w;
    const double w = m.fm.horizontalAdvance(text);
    cache.insert(k, w);
    return w;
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
    return ReportText_::toMm(ReportText_::advance(ReportText_::metrics(f), text));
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

namespace ReportText_ {

// Nothing in it breaks a line by itself or measures apart from its glyphs
// (tabs, soft hyphens, line and paragraph separators).
bool plain(const QString& p)
{
    for (QChar c : p)
        if (c.unicode() < 0x20 || c == QChar::SoftHyphen || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            return false;
    return true;
}

} // namespace ReportText_

std::vector<Line> wrap(const TReportFont& f, const QString& text, double width)
{
    const ReportText_::Metrics& m = ReportText_::metrics(f);
    const double limit = std::max(0.0, width) * UnitsPerMm;
    static ReportText_::BoundedCache<ReportText_::WrapKey, std::vector<Line>> cache(ReportText_::kHalfWraps);
    ReportText_::WrapKey key{&m, limit, text};
    if (const std::vector<Line>* cached = cache.find(key))
        return *cached;
    const double em = m.font.pixelSize();
    std::vector<Line> out;
    for (const QString& p : ReportText_::paragraphs(text)) {
        if (p.isEmpty()) {
            out.push_back({QString(), 0, true});
            continue;
        }
        // A paragraph shorter than the width by more than a letter is one
        // line however it is broken: measured once, not laid out.
        if (double(p.size()) * 0.4 * em <= limit && ReportText_::plain(p)) {
            const QString t = ReportText_::trimRight(p);
            const double w = ReportText_::advance(m, t);
            if (w <= limit - em) {
                out.push_back({t, ReportText_::toMm(w), true});
                continue;
            }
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
            para.push_back({t, ReportText_::toMm(ReportText_::advance(m, t)), false});
        }
        layout.endLayout();
        if (para.empty())
            para.push_back({QString(), 0, false});
        para.back().endsParagraph = true;
        out.insert(out.end(), para.begin(), para.end());
    }
    cache.insert(key, out);
    return out;
}

} // namespace ReportText
