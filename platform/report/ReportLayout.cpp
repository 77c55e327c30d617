// The layout of a band report: walks the data, prints bands into pages,
// breaks pages, keeps groups together and fills the page numbers in last.
#include "platform/dataset/TDataSet.h"
#include "platform/report/ReportText.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/text/Format.h"

#include <QCryptographicHash>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <map>
#include <optional>

namespace ReportLayout_ {

constexpr double kEps = 0.001;

// ---------------------------------------------------------------- values

bool isZero(const Variant& v)
{
    switch (v.type()) {
    case Variant::Type::Int: return v.intValue() == 0;
    case Variant::Type::Float: return v.floatValue() == 0.0;
    case Variant::Type::Decimal: return v.decimalValue().isZero();
    default: return false;
    }
}

QString formatValue(const Variant& v, const QString& mask, const TField* field, bool blankWhenZero)
{
    if (v.isNull() || (blankWhenZero && isZero(v)))
        return {};
    if (mask.isEmpty())
        return field ? field->displayTextOf(v) : v.toString();
    switch (v.type()) {
    case Variant::Type::Int:
    case Variant::Type::Float:
    case Variant::Type::Decimal: return Regional::FormatFloat(mask, v);
    case Variant::Type::Date: return Regional::FormatDateTime(mask, v.dateValue());
    case Variant::Type::Time: return Regional::FormatDateTime(mask, v.timeValue());
    case Variant::Type::DateTime: return Regional::FormatDateTime(mask, v.dateTimeValue());
    default: return field ? field->displayTextOf(v) : v.toString();
    }
}

QString systemDefaultFormat(TReportSystem s)
{
    switch (s) {
    case TReportSystem::PageNumber:
    case TReportSystem::PageCount: return QStringLiteral("%1");
    case TReportSystem::PageNofM: return QStringLiteral("Página %1 de %2");
    case TReportSystem::PrintDate: return QStringLiteral("dd/mm/yyyy");
    case TReportSystem::PrintTime: return QStringLiteral("hh:nn:ss");
    case TReportSystem::PrintDateTime: return QStringLiteral("dd/mm/yyyy hh:nn:ss");
    }
    return {};
}

bool isPageSystem(TReportSystem s)
{
    return s == TReportSystem::PageNumber || s == TReportSystem::PageCount || s == TReportSystem::PageNofM;
}

// Running total of one aggregate over one group instance.
struct Accumulator {
    qint64 count = 0;
    qint64 isum = 0;
    Decimal dsum;
    double fsum = 0;
    bool anyDecimal = false;
    bool anyFloat = false;
    Variant min, max;

    void add(const Variant& v)
    {
        if (v.isNull())
            return;
        ++count;
        if (min.isNull() || Variant::compare(v, min) < 0)
            min = v;
        if (max.isNull() || Variant::compare(v, max) > 0)
            max = v;
        switch (v.type()) {
        case Variant::Type::Int: isum += v.intValue(); break;
        case Variant::Type::Float: fsum += v.floatValue(); anyFloat = true; break;
        case Variant::Type::Decimal: dsum += v.decimalValue(); anyDecimal = true; break;
        default: break;
        }
    }

    Variant sum() const
    {
        if (anyFloat)
            return Variant(fsum + double(isum) + dsum.toDouble());
        if (anyDecimal)
            return Variant(dsum + Decimal::fromInt(isum));
        return Variant(isum);
    }

    Variant result(TReportAggregateKind kind) const
    {
        switch (kind) {
        case TReportAggregateKind::Sum: return sum();
        case TReportAggregateKind::Count: return Variant(count);
        case TReportAggregateKind::Min: return min;
        case TReportAggregateKind::Max: return max;
        case TReportAggregateKind::Average: {
            if (count == 0)
                return {};
            const Variant s = sum();
            if (s.type() == Variant::Type::Float)
                return Variant(s.floatValue() / double(count));
            const Decimal d = s.toDecimal(anyDecimal ? dsum.scale() : 0);
            return Variant(Decimal::divide(d, Decimal::fromInt(count), std::min(Decimal::MaxScale, d.scale() + 4)));
        }
        }
        return {};
    }
};

// ---------------------------------------------------------------- data

// One pass of a report (or sub-report) over its data: group instances, the
// aggregates' totals and the current row.
struct Scan {
    TReport* report = nullptr;
    TDataSet* ds = nullptr;
    int rows = 0;
    std::vector<std::vector<int>> instanceOf; // [level][row]
    std::vector<std::vector<int>> firstRow;   // [level][instance]
    std::map<const TReportAggregate*, std::vector<Variant>> totals;
    std::map<const TReportAggregate*, int> level;
    double left = 0; // on the sheet
    double width = 0;
    int row = -1;
    // Which print of which band this pass is (a sub-report flows once per
    // print of its band): the key of its bands' prints.
    QByteArray path;
    bool columnHeaderRecorded = false;

    int lastRow(int lvl, int inst) const
    {
        const auto& f = firstRow[size_t(lvl)];
        return size_t(inst) + 1 < f.size() ? f[size_t(inst) + 1] - 1 : rows - 1;
    }
};

void setRow(Scan& s, int row)
{
    s.row = row;
    if (s.ds && row >= 0 && row < s.rows)
        s.ds->setRecNo(row + 1);
}

std::vector<Variant> groupKey(const TReportGroup& g, TDataSet& ds)
{
    if (g.breakValue)
        return {g.breakValue()};
    std::vector<Variant> key;
    for (const QString& f : g.breakFields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = f.trimmed();
        if (!name.isEmpty())
            key.push_back(ds.FieldByName(name).Value());
    }
    return key;
}

bool sameKey(const std::vector<Variant>& a, const std::vector<Variant>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Variant::compare(a[i], b[i]) != 0)
            return false;
    return true;
}

void collectAggregates(const TReportBand& band, std::vector<const TReportAggregate*>& out)
{
    for (const auto& e : band.elements())
        if (e->kind() == TReportElement::Kind::Aggregate)
            out.push_back(static_cast<const TReportAggregate*>(e.get()));
}

Scan makeScan(TReport& r, double left, double width)
{
    Scan s;
    s.report = &r;
    s.left = left;
    s.width = width;
    s.ds = r.dataSet;
    if (!s.ds || !s.ds->Active())
        return s;
    s.rows = s.ds->RecordCount();
    const auto& groups = r.groups();
    const size_t levels = groups.size();
    s.instanceOf.assign(levels, std::vector<int>(size_t(s.rows), 0));
    s.firstRow.assign(levels, {});

    std::vector<const TReportAggregate*> aggs;
    for (const TReportBand* b : {&r.pageHeader, &r.title, &r.columnHeader, &r.detail, &r.summary, &r.pageFooter})
        collectAggregates(*b, aggs);
    for (const auto& g : groups) {
        collectAggregates(g->header, aggs);
        collectAggregates(g->footer, aggs);
    }
    std::map<const TReportAggregate*, std::vector<Accumulator>> acc;
    for (const TReportAggregate* a : aggs) {
        int lvl = -1;
        for (size_t i = 0; i < levels; ++i)
            if (groups[i].get() == a->group)
                lvl = int(i);
        s.level[a] = lvl;
        acc[a];
    }

    std::vector<std::vector<Variant>> prev(levels);
    for (int row = 0; row < s.rows; ++row) {
        setRow(s, row);
        bool changed = row == 0;
        for (size_t l = 0; l < levels; ++l) {
            std::vector<Variant> key = groupKey(*groups[l], *s.ds);
            changed = changed || !sameKey(key, prev[l]);
            if (changed)
                s.firstRow[l].push_back(row);
            s.instanceOf[l][size_t(row)] = int(s.firstRow[l].size()) - 1;
            prev[l] = std::move(key);
        }
        for (const TReportAggregate* a : aggs) {
            const int lvl = s.level[a];
            const size_t inst = lvl < 0 ? 0 : size_t(s.instanceOf[size_t(lvl)][size_t(row)]);
            auto& v = acc[a];
            if (v.size() <= inst)
                v.resize(inst + 1);
            if (a->value)
                v[inst].add(a->value());
            else if (!a->fieldName.isEmpty())
                v[inst].add(s.ds->FieldByName(a->fieldName).Value());
            else
                v[inst].add(Variant(qint64(1)));
        }
    }
    for (auto& [a, list] : acc) {
        auto& out = s.totals[a];
        for (const Accumulator& x : list)
            out.push_back(x.result(a->aggregate));
    }
    return s;
}

Variant aggregateValue(const Scan& s, const TReportAggregate& a)
{
    auto it = s.totals.find(&a);
    if (it == s.totals.end() || s.row < 0) {
        // No rows: the total of nothing.
        if (a.aggregate == TReportAggregateKind::Sum || a.aggregate == TReportAggregateKind::Count)
            return Variant(qint64(0));
        return {};
    }
    const int lvl = s.level.at(&a);
    const size_t inst = lvl < 0 ? 0 : size_t(s.instanceOf[size_t(lvl)][size_t(s.row)]);
    return inst < it->second.size() ? it->second[inst] : Variant();
}

// Puts the cursor back where it was before the report walked the data.
class CursorGuard {
public:
    explicit CursorGuard(TDataSet* ds) : m_ds(ds)
    {
        if (m_ds && m_ds->Active())
            m_bookmark = m_ds->GetBookmark();
    }
    ~CursorGuard()
    {
        try {
            if (m_ds && m_ds->Active() && !m_bookmark.isNull() && m_ds->BookmarkValid(m_bookmark))
                m_ds->GotoBookmark(m_bookmark);
        } catch (...) {
        }
    }
    CursorGuard(const CursorGuard&) = delete;
    CursorGuard& operator=(const CursorGuard&) = delete;

private:
    TDataSet* m_ds;
    TBookmark m_bookmark;
};

// ---------------------------------------------------------------- the engine

struct Placeholder {
    TReportSystem system;
    QString format;
    TReportAlign align;
    double boxLeft;
    double boxWidth;
};

struct LaidOp {
    TReportOp op; // y relative to the band
    std::optional<Placeholder> placeholder;
};

struct BandLayout {
    std::vector<LaidOp> ops;
    double height = 0;
    std::vector<TReportCell> cells;
};

// A band as its hook left it, laid out: what printing it needs.
struct PrintedBand {
    bool visible = false;
    bool breakBefore = false;
    bool breakAfter = false;
    BandLayout layout;
    struct Sub {
        TReportSubReport* sub;
        double left;
        double width;
        double gap;
    };
    std::vector<Sub> subs;
};

// A kept-together group tried on a page it does not fit stops at the first
// page break it would make.
struct Overflow {};

template <class T> void appendRaw(QByteArray& key, const T& v)
{
    key.append(reinterpret_cast<const char*>(&v), qsizetype(sizeof v));
}

class Engine {
public:
    explicit Engine(TReport& root) : m_root(root) {}

    TReportDocument run();

private:
    struct Snapshot {
        size_t pages;
        size_t ops;
        size_t sheet;
        size_t placeholders;
        double y;
        double contentTop;
        bool breakPending;
    };
    struct PlaceholderRef {
        int page;
        size_t op;
        Placeholder ph;
    };

    // While bands are tried and laid out again, each keeps its first layout.
    struct KeepScope {
        Engine& e;
        explicit KeepScope(Engine& engine) : e(engine) { ++e.m_keepDepth; }
        ~KeepScope()
        {
            if (--e.m_keepDepth == 0)
                e.m_printed.clear();
        }
    };

    // pages
    void beginPage(bool first);
    void finishPage();
    void newPage();
    bool atTop() const { return m_y <= m_contentTop + kEps; }
    double bodyBottom() const;
    Snapshot snapshot() const;
    void rollback(const Snapshot& s);

    // bands
    void printBand(TReportBand& band, Scan& scan, bool record);
    PrintedBand prepareBand(TReportBand& band, Scan& scan);
    BandLayout layoutBand(TReportBand& band, Scan& scan);
    void layoutText(const TReportTextElement& e, const QString& text, const Scan& scan, BandLayout& out,
                    double& bottom, const std::optional<Placeholder>& ph = std::nullopt);
    void place(BandLayout& bl);
    void put(const LaidOp& op, double dy);
    void emitClipped(const LaidOp& op, double from, double to, double dy, bool last);
    void placeAt(const BandLayout& bl, double y);
    int imageIndex(const QImage& img, const QByteArray& key);

    // data
    void flowRows(Scan& scan, size_t level, int begin, int end);
    void printGroup(Scan& scan, size_t level, int begin, int end);
    bool tryGroup(Scan& scan, size_t level, int begin, int end, size_t maxPages);
    bool headFits(TReport& sub, Scan& scan);
    void emitGroup(Scan& scan, size_t level, int begin, int end);
    void flowSubReport(TReport& sub, double left, double width, double gap, const QByteArray& path);
    void resolvePlaceholders();

    TReport& m_root;
    TReportDocument m_doc;
    Scan* m_rootScan = nullptr;
    double m_y = 0;
    double m_contentTop = 0;
    bool m_breakPending = false;
    bool m_inPageHeader = false;
    std::vector<PlaceholderRef> m_placeholders;
    QHash<QByteArray, int> m_images;
    // While a kept-together group is tried: no page beyond this count, and
    // its bands as first laid out, so that trying it again only places them.
    size_t m_pageLimit = SIZE_MAX;
    int m_keepDepth = 0;
    QHash<QByteArray, PrintedBand> m_printed;
};

double Engine::bodyBottom() const
{
    const TReportPage& p = m_doc.page;
    return p.height() - p.marginBottom - m_root.pageFooter.height;
}

Engine::Snapshot Engine::snapshot() const
{
    return {m_doc.pages.size(), m_doc.pages.back().ops.size(), m_doc.sheet.size(), m_placeholders.size(),
            m_y, m_contentTop, m_breakPending};
}

void Engine::rollback(const Snapshot& s)
{
    m_doc.pages.resize(s.pages);
    m_doc.pages.back().ops.resize(s.ops);
    m_doc.sheet.resize(s.sheet);
    m_placeholders.resize(s.placeholders);
    m_y = s.y;
    m_contentTop = s.contentTop;
    m_breakPending = s.breakPending;
}

void Engine::beginPage(bool first)
{
    m_doc.pages.emplace_back();
    m_y = m_doc.page.marginTop;
    m_contentTop = m_y;
    m_breakPending = false;
    m_inPageHeader = true;
    printBand(m_root.pageHeader, *m_rootScan, first);
    if (!first && m_root.columnHeaderEveryPage)
        printBand(m_root.columnHeader, *m_rootScan, false);
    m_inPageHeader = false;
    m_contentTop = m_y;
}

void Engine::finishPage()
{
    TReportBand& footer = m_root.pageFooter;
    if (footer.beforePrint)
        footer.beforePrint(footer);
    if (!footer.visible)
        return;
    BandLayout bl = layoutBand(footer, *m_rootScan);
    const TReportPage& p = m_doc.page;
    placeAt(bl, p.height() - p.marginBottom - bl.height);
}

void Engine::newPage()
{
    if (m_doc.pages.size() >= m_pageLimit)
        throw Overflow{};
    finishPage();
    beginPage(false);
}

PrintedBand Engine::prepareBand(TReportBand& band, Scan& scan)
{
    PrintedBand pb;
    if (band.beforePrint)
        band.beforePrint(band);
    pb.visible = band.visible;
    if (!pb.visible)
        return pb;
    pb.breakBefore = band.pageBreakBefore;
    pb.breakAfter = band.pageBreakAfter;
    pb.layout = layoutBand(band, scan);
    // Page bands hold no sub-reports: they could not break a page.
    if (!m_inPageHeader) {
        for (const auto& e : band.elements()) {
            if (e->kind() != TReportElement::Kind::SubReport || !e->visible)
                continue;
            auto* sub = static_cast<TReportSubReport*>(e.get());
            pb.subs.push_back(
                {sub, scan.left + sub->left, sub->width > 0 ? sub->width : scan.width - sub->left, sub->top});
        }
    }
    return pb;
}

void Engine::printBand(TReportBand& band, Scan& scan, bool record)
{
    PrintedBand pb;
    QByteArray key;
    if (m_keepDepth > 0 && !m_inPageHeader) {
        // Each print of a band has its key: the band and the row in this pass.
        key = scan.path;
        appendRaw(key, &band);
        appendRaw(key, scan.row);
        auto it = m_printed.constFind(key);
        if (it != m_printed.constEnd()) {
            pb = *it;
        } else {
            pb = prepareBand(band, scan);
            m_printed.insert(key, pb);
        }
    } else {
        pb = prepareBand(band, scan);
    }
    if (!pb.visible)
        return;
    BandLayout& bl = pb.layout;
    if (m_inPageHeader) {
        // The top of a page: no page break can help it.
        placeAt(bl, m_y);
        m_y += bl.height;
    } else {
        if ((pb.breakBefore || m_breakPending) && !atTop())
            newPage();
        m_breakPending = false;
        place(bl);
    }
    if (record && !bl.cells.empty())
        m_doc.sheet.push_back({std::move(bl.cells)});
    for (size_t i = 0; i < pb.subs.size(); ++i) {
        const PrintedBand::Sub& s = pb.subs[i];
        QByteArray path = key.isEmpty() ? scan.path : key;
        if (key.isEmpty()) {
            appendRaw(path, &band);
            appendRaw(path, scan.row);
        }
        appendRaw(path, i);
        flowSubReport(s.sub->report(), s.left, s.width, s.gap, path);
    }
    if (pb.breakAfter)
        m_breakPending = true;
}

int Engine::imageIndex(const QImage& img, const QByteArray& key)
{
    auto it = m_images.find(key);
    if (it != m_images.end())
        return *it;
    // PDF/A-1 knows no transparency: what is transparent prints on white.
    QImage flat(img.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter p(&flat);
        p.drawImage(0, 0, img);
    }
    m_doc.images.push_back(std::move(flat));
    const int index = int(m_doc.images.size()) - 1;
    m_images.insert(key, index);
    return index;
}

void Engine::layoutText(const TReportTextElement& e, const QString& text, const Scan& scan, BandLayout& out,
                        double& bottom, const std::optional<Placeholder>& ph)
{
    const double lh = ReportText::lineHeight(e.font);
    const double asc = ReportText::ascent(e.font);
    const std::vector<ReportText::Line> lines = (e.wordWrap || e.stretch) && !ph
                                                    ? ReportText::wrap(e.font, text, e.width)
                                                    : ReportText::lines(e.font, text);
    const double textHeight = double(lines.size()) * lh;
    const double boxHeight = e.stretch ? std::max(e.height, textHeight) : e.height;
    const double left = scan.left + e.left;
    double y0 = e.top;
    if (e.valign == TReportVAlign::Center)
        y0 += (boxHeight - textHeight) / 2;
    else if (e.valign == TReportVAlign::Bottom)
        y0 += boxHeight - textHeight;

    if (e.background.isValid()) {
        LaidOp bg;
        bg.op.kind = TReportOp::Kind::Rect;
        bg.op.rect = QRectF(left, e.top, e.width, boxHeight);
        bg.op.fill = e.background;
        out.ops.push_back(std::move(bg));
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const ReportText::Line& line = lines[i];
        if (line.text.isEmpty() && !ph)
            continue;
        const double lineTop = y0 + double(i) * lh;
        auto textOp = [&](const QString& t, double x, double w) {
            LaidOp op;
            op.op.kind = TReportOp::Kind::Text;
            op.op.text = t;
            op.op.font = e.font;
            op.op.rect = QRectF(x, lineTop, w, lh);
            op.op.baseline = lineTop + asc;
            op.placeholder = ph;
            out.ops.push_back(std::move(op));
        };
        const QStringList words = e.align == TReportAlign::Justify && !line.endsParagraph
                                      ? line.text.split(QLatin1Char(' '), Qt::SkipEmptyParts)
                                      : QStringList();
        if (words.size() > 1) {
            // Leading blanks stay as they are; the gaps between words share the rest.
            qsizetype lead = 0;
            while (lead < line.text.size() && line.text.at(lead) == QLatin1Char(' '))
                ++lead;
            double x = left + ReportText::textWidth(e.font, line.text.left(lead));
            double wordsWidth = 0;
            std::vector<double> widths;
            for (const QString& w : words) {
                widths.push_back(ReportText::textWidth(e.font, w));
                wordsWidth += widths.back();
            }
            const double gap = (left + e.width - x - wordsWidth) / double(words.size() - 1);
            for (qsizetype k = 0; k < words.size(); ++k) {
                textOp(words[k], x, widths[size_t(k)]);
                x += widths[size_t(k)] + gap;
            }
            continue;
        }
        double x = left;
        if (e.align == TReportAlign::Center)
            x += (e.width - line.width) / 2;
        else if (e.align == TReportAlign::Right)
            x += e.width - line.width;
        textOp(line.text, x, line.width);
    }
    bottom = e.top + boxHeight;
}

BandLayout Engine::layoutBand(TReportBand& band, Scan& scan)
{
    BandLayout out;
    double height = band.height;
    std::vector<size_t> stretchers;
    auto cell = [&](const TReportTextElement& e, const Variant& value, const QString& mask) {
        if (!e.inSpreadsheet)
            return;
        out.cells.push_back({scan.left + e.left, e.top, e.width, value, mask, e.font.bold});
    };

    // How far each element's bottom came from where it was designed.
    std::map<const TReportElement*, double> moved;
    for (const auto& el : band.elements()) {
        if (!el->visible)
            continue;
        double bottom = el->top + el->height;
        const size_t firstOp = out.ops.size();
        const size_t cellsBefore = out.cells.size();
        double shift = 0;
        if (el->shiftRelativeTo) {
            auto it = moved.find(el->shiftRelativeTo);
            shift = it == moved.end() ? 0 : std::max(0.0, it->second);
        }
        switch (el->kind()) {
        case TReportElement::Kind::Text: {
            const auto& e = static_cast<const TReportText&>(*el);
            layoutText(e, e.text, scan, out, bottom);
            if (!e.text.isEmpty())
                cell(e, Variant(e.text), {});
            break;
        }
        case TReportElement::Kind::Field:
        case TReportElement::Kind::Expression:
        case TReportElement::Kind::Aggregate: {
            const auto& e = static_cast<const TReportValueElement&>(*el);
            Variant v;
            const TField* field = nullptr;
            if (el->kind() == TReportElement::Kind::Field) {
                const auto& f = static_cast<const TReportField&>(e);
                TDataSet* ds = f.dataSet ? f.dataSet : scan.ds;
                if (ds && ds->Active()) {
                    field = &ds->FieldByName(f.fieldName);
                    v = field->Value();
                }
            } else if (el->kind() == TReportElement::Kind::Expression) {
                const auto& x = static_cast<const TReportExpression&>(e);
                if (x.value)
                    v = x.value();
            } else {
                v = aggregateValue(scan, static_cast<const TReportAggregate&>(e));
            }
            layoutText(e, formatValue(v, e.displayFormat, field, e.blankWhenZero), scan, out, bottom);
            QString mask = e.displayFormat;
            if (mask.isEmpty() && field)
                mask = field->DisplayFormat();
            cell(e, e.blankWhenZero && isZero(v) ? Variant() : v, mask);
            break;
        }
        case TReportElement::Kind::SystemValue: {
            const auto& e = static_cast<const TReportSystemValue&>(*el);
            const QString fmt = e.format.isEmpty() ? systemDefaultFormat(e.system) : e.format;
            if (isPageSystem(e.system)) {
                layoutText(e, QString(), scan, out, bottom,
                           Placeholder{e.system, fmt, e.align, scan.left + e.left, e.width});
            } else {
                const QDateTime& now = m_doc.printDateTime;
                const QString text = e.system == TReportSystem::PrintDate ? Regional::FormatDateTime(fmt, now.date())
                                     : e.system == TReportSystem::PrintTime
                                         ? Regional::FormatDateTime(fmt, now.time())
                                         : Regional::FormatDateTime(fmt, now);
                layoutText(e, text, scan, out, bottom);
            }
            break;
        }
        case TReportElement::Kind::Image: {
            const auto& e = static_cast<const TReportImage&>(*el);
            QImage img = e.image;
            QByteArray key;
            if (e.dataSet && !e.fieldName.isEmpty()) {
                if (!e.dataSet->Active() || e.dataSet->IsEmpty())
                    break;
                const QByteArray bytes = e.dataSet->FieldByName(e.fieldName).AsBytes();
                if (bytes.isEmpty())
                    break;
                img = QImage::fromData(bytes);
                key = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
            } else {
                key = QByteArray::number(img.cacheKey());
            }
            if (img.isNull() || e.width <= 0 || e.height <= 0)
                break;
            QSizeF size(e.width, e.height);
            if (e.keepAspect)
                size = QSizeF(img.size()).scaled(size, Qt::KeepAspectRatio);
            double x = scan.left + e.left;
            double y = e.top;
            if (e.center) {
                x += (e.width - size.width()) / 2;
                y += (e.height - size.height()) / 2;
            }
            LaidOp op;
            op.op.kind = TReportOp::Kind::Image;
            op.op.rect = QRectF(QPointF(x, y), size);
            op.op.image = imageIndex(img, key);
            out.ops.push_back(std::move(op));
            break;
        }
        case TReportElement::Kind::Line: {
            const auto& e = static_cast<const TReportLine&>(*el);
            LaidOp op;
            op.op.kind = TReportOp::Kind::Line;
            op.op.p1 = QPointF(scan.left + e.left, e.top);
            op.op.p2 = QPointF(scan.left + e.left + e.width, e.top + e.height);
            op.op.penWidth = e.penWidth;
            op.op.penColor = e.color;
            if (e.stretchWithBand)
                stretchers.push_back(out.ops.size());
            out.ops.push_back(std::move(op));
            bottom = std::max(e.top, e.top + e.height);
            break;
        }
        case TReportElement::Kind::Box: {
            const auto& e = static_cast<const TReportBox&>(*el);
            LaidOp op;
            op.op.kind = TReportOp::Kind::Rect;
            op.op.rect = QRectF(scan.left + e.left, e.top, e.width, e.height);
            op.op.fill = e.fill;
            op.op.penWidth = e.penWidth;
            op.op.penColor = e.penColor;
            if (e.stretchWithBand)
                stretchers.push_back(out.ops.size());
            out.ops.push_back(std::move(op));
            break;
        }
        case TReportElement::Kind::SubReport: bottom = 0; break;
        }
        if (shift > 0) {
            for (size_t i = firstOp; i < out.ops.size(); ++i) {
                TReportOp& op = out.ops[i].op;
                op.rect.translate(0, shift);
                op.baseline += shift;
                op.p1.ry() += shift;
                op.p2.ry() += shift;
            }
            for (size_t i = cellsBefore; i < out.cells.size(); ++i)
                out.cells[i].top += shift;
            bottom += shift;
        }
        moved[el.get()] = bottom - (el->top + el->height);
        const bool grows = el->kind() != TReportElement::Kind::Line && el->kind() != TReportElement::Kind::Box;
        if (grows || shift > 0)
            height = std::max(height, bottom);
    }
    const double growth = height - band.height;
    if (growth > kEps) {
        for (size_t i : stretchers) {
            TReportOp& op = out.ops[i].op;
            if (op.kind == TReportOp::Kind::Rect) {
                op.rect.setHeight(op.rect.height() + growth);
            } else if (op.p2.y() >= op.p1.y()) {
                op.p2.ry() += growth;
            } else {
                op.p1.ry() += growth;
            }
        }
    }
    out.height = height;
    return out;
}

void Engine::put(const LaidOp& lop, double dy)
{
    TReportOp op = lop.op;
    op.rect.translate(0, dy);
    op.baseline += dy;
    op.p1.ry() += dy;
    op.p2.ry() += dy;
    auto& ops = m_doc.pages.back().ops;
    if (lop.placeholder)
        m_placeholders.push_back({int(m_doc.pages.size()) - 1, ops.size(), *lop.placeholder});
    ops.push_back(std::move(op));
}

// The part of a band op between `from` and `to` (band coordinates): texts and
// pictures go whole to the slice where they start; boxes and lines are cut.
void Engine::emitClipped(const LaidOp& lop, double from, double to, double dy, bool last)
{
    const TReportOp& op = lop.op;
    const double top = op.topY();
    const double bottom = op.bottomY();
    const bool whole = op.kind == TReportOp::Kind::Text || op.kind == TReportOp::Kind::Image
                       || (op.kind == TReportOp::Kind::Line && bottom - top < kEps);
    if (whole) {
        if (top >= from - kEps && (last || top < to - kEps))
            put(lop, dy);
        return;
    }
    const double a = std::max(top, from);
    const double b = last ? bottom : std::min(bottom, to);
    if (b < a - kEps || (b - a < kEps && !(last && top >= from - kEps)))
        return;
    LaidOp part = lop;
    if (op.kind == TReportOp::Kind::Rect) {
        part.op.rect.setTop(a);
        part.op.rect.setBottom(b);
    } else {
        // A slanted or vertical line: the points at a and b.
        const QPointF p = op.p1, q = op.p2;
        auto at = [&](double y) {
            const double t = (y - p.y()) / (q.y() - p.y());
            return QPointF(p.x() + t * (q.x() - p.x()), y);
        };
        part.op.p1 = at(a);
        part.op.p2 = at(b);
    }
    put(part, dy);
}

void Engine::place(BandLayout& bl)
{
    const double height = bl.height;
    if (m_y + height > bodyBottom() + kEps && !atTop())
        newPage();
    double offset = 0;
    // Taller than a page: cut it, above the first line or picture that the
    // page bottom would cross.
    while (m_y + (height - offset) > bodyBottom() + kEps) {
        const double avail = bodyBottom() - m_y;
        double cut = offset + avail;
        for (const LaidOp& l : bl.ops) {
            const bool whole = l.op.kind == TReportOp::Kind::Text || l.op.kind == TReportOp::Kind::Image;
            if (whole && l.op.topY() > offset + kEps && l.op.topY() < cut && l.op.bottomY() > cut + kEps)
                cut = l.op.topY();
        }
        if (cut <= offset + kEps)
            cut = offset + std::max(avail, 1.0);
        const double dy = m_y - offset;
        for (const LaidOp& l : bl.ops)
            emitClipped(l, offset, cut, dy, false);
        offset = cut;
        newPage();
    }
    const double dy = m_y - offset;
    for (const LaidOp& l : bl.ops)
        emitClipped(l, offset, height, dy, true);
    m_y += height - offset;
}

void Engine::placeAt(const BandLayout& bl, double y)
{
    for (const LaidOp& l : bl.ops)
        put(l, y);
}

void Engine::flowRows(Scan& scan, size_t level, int begin, int end)
{
    TReport& r = *scan.report;
    if (level >= r.groups().size()) {
        for (int row = begin; row < end; ++row) {
            setRow(scan, row);
            printBand(r.detail, scan, true);
        }
        return;
    }
    int row = begin;
    while (row < end) {
        const int inst = scan.instanceOf[level][size_t(row)];
        const int last = std::min(end - 1, scan.lastRow(int(level), inst));
        printGroup(scan, level, row, last + 1);
        row = last + 1;
    }
}

void Engine::emitGroup(Scan& scan, size_t level, int begin, int end)
{
    TReportGroup& g = *scan.report->groups()[level];
    setRow(scan, begin);
    printBand(g.header, scan, true);
    flowRows(scan, level + 1, begin, end);
    setRow(scan, end - 1);
    printBand(g.footer, scan, true);
}

void Engine::printGroup(Scan& scan, size_t level, int begin, int end)
{
    TReportGroup& g = *scan.report->groups()[level];
    setRow(scan, begin);
    // A break starts the page: the first group follows the title where it is.
    if (g.newPage && begin > 0 && !atTop())
        newPage();
    if (!g.keepTogether) {
        emitGroup(scan, level, begin, end);
        return;
    }
    KeepScope keep(*this);
    if (atTop()) {
        emitGroup(scan, level, begin, end);
        return;
    }
    const Snapshot start = snapshot();
    if (tryGroup(scan, level, begin, end, m_doc.pages.size()))
        return;
    // It runs over the page: on a page of its own, if it fits there.
    rollback(start);
    setRow(scan, begin);
    newPage();
    if (tryGroup(scan, level, begin, end, m_doc.pages.size()))
        return;
    rollback(start);
    setRow(scan, begin);
    emitGroup(scan, level, begin, end);
}

// The group without a page break; false (and the pages to roll back) when it
// would need one.
bool Engine::tryGroup(Scan& scan, size_t level, int begin, int end, size_t maxPages)
{
    const size_t outer = m_pageLimit;
    m_pageLimit = std::min(outer, maxPages);
    try {
        emitGroup(scan, level, begin, end);
    } catch (const Overflow&) {
        m_pageLimit = outer;
        // The group around this one is being tried on this page too.
        if (outer <= maxPages)
            throw;
        return false;
    }
    m_pageLimit = outer;
    return true;
}

// Whether the title, the column header and the first row (with the headers
// of its groups) fit on this page; tried, then taken back.
bool Engine::headFits(TReport& sub, Scan& scan)
{
    KeepScope keep(*this);
    const Snapshot start = snapshot();
    const size_t outer = m_pageLimit;
    m_pageLimit = std::min(outer, m_doc.pages.size());
    bool fits = true;
    try {
        printBand(sub.title, scan, true);
        printBand(sub.columnHeader, scan, true);
        for (const auto& g : sub.groups())
            printBand(g->header, scan, true);
        printBand(sub.detail, scan, true);
    } catch (const Overflow&) {
        fits = false;
    }
    m_pageLimit = outer;
    rollback(start);
    setRow(scan, 0);
    return fits;
}

void Engine::flowSubReport(TReport& sub, double left, double width, double gap, const QByteArray& path)
{
    CursorGuard guard(sub.dataSet);
    Scan scan = makeScan(sub, left, width);
    scan.path = path;
    // Nothing at all, not even its gap: the next one moves up.
    if (sub.dataSet && scan.rows == 0)
        return;
    m_y += gap;
    if (scan.rows > 0)
        setRow(scan, 0);
    if (sub.titleWithFirstRow && scan.rows > 0 && !atTop() && !headFits(sub, scan))
        newPage();
    printBand(sub.title, scan, true);
    printBand(sub.columnHeader, scan, true);
    if (sub.dataSet)
        flowRows(scan, 0, 0, scan.rows);
    else
        printBand(sub.detail, scan, true);
    if (scan.rows > 0)
        setRow(scan, scan.rows - 1);
    printBand(sub.summary, scan, true);
}

void Engine::resolvePlaceholders()
{
    const QString count = QString::number(m_doc.pages.size());
    for (const PlaceholderRef& ref : m_placeholders) {
        TReportOp& op = m_doc.pages[size_t(ref.page)].ops[ref.op];
        QString text = ref.ph.format;
        const QString page = QString::number(ref.page + 1);
        switch (ref.ph.system) {
        case TReportSystem::PageCount: text.replace(QStringLiteral("%1"), count); break;
        case TReportSystem::PageNofM:
            text.replace(QStringLiteral("%2"), count);
            text.replace(QStringLiteral("%1"), page);
            break;
        default: text.replace(QStringLiteral("%1"), page); break;
        }
        const double w = ReportText::textWidth(op.font, text);
        double x = ref.ph.boxLeft;
        if (ref.ph.align == TReportAlign::Center)
            x += (ref.ph.boxWidth - w) / 2;
        else if (ref.ph.align == TReportAlign::Right)
            x += ref.ph.boxWidth - w;
        op.text = text;
        op.rect.setLeft(x);
        op.rect.setWidth(w);
    }
}

TReportDocument Engine::run()
{
    ReportText::ensureFonts();
    m_doc.page = m_root.page;
    m_doc.printDateTime = m_root.printDateTime.isValid() ? m_root.printDateTime : QDateTime::currentDateTime();
    const TReportPage& p = m_doc.page;
    CursorGuard guard(m_root.dataSet);
    Scan scan = makeScan(m_root, p.marginLeft, p.printableWidth());
    m_rootScan = &scan;
    const bool hasRows = !m_root.dataSet || scan.rows > 0;
    if (!hasRows && m_root.noData == TReportNoData::NoPages)
        return std::move(m_doc);
    if (!hasRows && m_root.noData == TReportNoData::BlankPage) {
        m_doc.pages.emplace_back();
        return std::move(m_doc);
    }
    if (scan.rows > 0)
        setRow(scan, 0);
    beginPage(true);
    printBand(m_root.title, scan, true);
    printBand(m_root.columnHeader, scan, true);
    if (!m_root.dataSet)
        printBand(m_root.detail, scan, true);
    else
        flowRows(scan, 0, 0, scan.rows);
    if (scan.rows > 0)
        setRow(scan, scan.rows - 1);
    printBand(m_root.summary, scan, true);
    finishPage();
    resolvePlaceholders();
    return std::move(m_doc);
}

} // namespace ReportLayout_

double TReportOp::topY() const
{
    return kind == Kind::Line ? std::min(p1.y(), p2.y()) : rect.top();
}

double TReportOp::bottomY() const
{
    return kind == Kind::Line ? std::max(p1.y(), p2.y()) : rect.bottom();
}

QStringList TReportDocument::pageTexts(int page) const
{
    QStringList out;
    if (page < 0 || page >= pageCount())
        return out;
    for (const TReportOp& op : pages[size_t(page)].ops)
        if (op.kind == TReportOp::Kind::Text)
            out << op.text;
    return out;
}

TReportDocument TReport::layout()
{
    ReportLayout_::Engine engine(*this);
    return engine.run();
}
