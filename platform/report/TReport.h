#pragma once
// A band report: page header, title, column header, group headers, detail,
// group footers, summary and page footer, each band a list of elements placed
// in millimetres from the band's top left corner. The detail band prints once
// per record of the report's data set (in its current order and filter); a
// report without a data set prints its detail once.
//
// Bands may hold sub-reports: each prints below its band's own elements, the
// next one below it, with its own data set, title, groups, detail and summary.
//
// layout() walks the data once (moving the data set's cursor, which comes back
// where it was) and gives the pages; the same pages go to the preview, the
// printer and the PDF, and their rows to the spreadsheet.
//
// Bands' beforePrint runs before every print of the band and may change the
// band and its elements (visible, font, text ...); the change stays until
// changed again, so a hook that sets a property for some rows sets it back
// for the others.
//
// A kept-together group that does not fit where it starts is laid out once:
// moving it to a fresh page places the same bands again without running
// their hooks again.
#include "platform/base/Variant.h"
#include "platform/report/ReportTypes.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TDataSet;
class TReport;
class TReportGroup;
struct TReportDocument;

class TReportElement {
public:
    enum class Kind { Text, Field, Expression, SystemValue, Aggregate, Image, Line, Box, SubReport };

    explicit TReportElement(Kind kind) : m_kind(kind) {}
    virtual ~TReportElement() = default;
    TReportElement(const TReportElement&) = delete;
    TReportElement& operator=(const TReportElement&) = delete;

    Kind kind() const { return m_kind; }

    QString name;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool visible = true;
    // Moves down as far as that element (earlier in the band) grew or moved:
    // what stands below a growing text stays below it.
    const TReportElement* shiftRelativeTo = nullptr;

private:
    Kind m_kind;
};

// Everything that prints a text.
class TReportTextElement : public TReportElement {
public:
    using TReportElement::TReportElement;

    TReportFont font;
    TReportAlign align = TReportAlign::Left;
    TReportVAlign valign = TReportVAlign::Top;
    // Breaks the text at word boundaries inside the width.
    bool wordWrap = false;
    // Grows downwards with its text (and wraps), making its band taller.
    bool stretch = false;
    QColor background; // none when invalid
    // Written as a cell of the spreadsheet.
    bool inSpreadsheet = true;
};

class TReportText : public TReportTextElement {
public:
    TReportText() : TReportTextElement(Kind::Text) {}
    QString text;
};

// A value shown through a number or date mask of platform/text/Format.h
// (empty: the field's own display text).
class TReportValueElement : public TReportTextElement {
public:
    using TReportTextElement::TReportTextElement;
    QString displayFormat;
    bool blankWhenZero = false;
};

// A field of the current record.
class TReportField : public TReportValueElement {
public:
    TReportField() : TReportValueElement(Kind::Field) {}
    TDataSet* dataSet = nullptr; // none: the report's
    QString fieldName;
};

// A value computed when the band prints.
class TReportExpression : public TReportValueElement {
public:
    TReportExpression() : TReportValueElement(Kind::Expression) {}
    std::function<Variant()> value;
};

class TReportSystemValue : public TReportTextElement {
public:
    TReportSystemValue() : TReportTextElement(Kind::SystemValue) { inSpreadsheet = false; }
    TReportSystem system = TReportSystem::PageNumber;
    QString format; // empty: the kind's default
};

// Sum, count ... of a field (or of `value`) over the records of a group
// instance (`group`) or of the whole report (no group). The totals are known
// before the group prints, so a group header can show them too.
class TReportAggregate : public TReportValueElement {
public:
    TReportAggregate() : TReportValueElement(Kind::Aggregate) {}
    QString fieldName;
    std::function<Variant()> value; // instead of a field
    TReportAggregateKind aggregate = TReportAggregateKind::Sum;
    const TReportGroup* group = nullptr;
};

// A picture fitted into its rectangle; from `image`, or from a blob field of
// the current record of `dataSet`. Transparent parts print white.
class TReportImage : public TReportElement {
public:
    TReportImage() : TReportElement(Kind::Image) {}
    QImage image;
    TDataSet* dataSet = nullptr;
    QString fieldName;
    bool keepAspect = true;
    bool center = true;
};

// From (left, top) to (left + width, top + height).
class TReportLine : public TReportElement {
public:
    TReportLine() : TReportElement(Kind::Line) {}
    double penWidth = 0.2;
    QColor color = Qt::black;
    // The lower end follows the band when it grows.
    bool stretchWithBand = false;
};

class TReportBox : public TReportElement {
public:
    TReportBox() : TReportElement(Kind::Box) {}
    double penWidth = 0; // no border when 0
    QColor penColor = Qt::black;
    QColor fill;         // none when invalid
    // Grows with its band.
    bool stretchWithBand = false;
};

// Prints `report` below its band's elements (or below the sub-report before
// it), `top` millimetres further down, at `left` with the width `width`. The
// sub-report's page setting and page bands are not used, and page bands hold
// no sub-reports. A sub-report whose data set has no records prints nothing,
// not even its gap.
class TReportSubReport : public TReportElement {
public:
    TReportSubReport();
    ~TReportSubReport() override;
    TReport& report() { return *m_report; }
    const TReport& report() const { return *m_report; }

private:
    std::unique_ptr<TReport> m_report;
};

class TReportBand {
public:
    TReportBand() = default;
    TReportBand(const TReportBand&) = delete;
    TReportBand& operator=(const TReportBand&) = delete;

    double height = 0;
    bool visible = true;
    // A new page before the band (unless the page has nothing yet), or after it.
    bool pageBreakBefore = false;
    bool pageBreakAfter = false;
    std::function<void(TReportBand&)> beforePrint;

    TReportText& addText(const QString& text, double left, double top, double width, double height,
                         const TReportFont& font = {}, TReportAlign align = TReportAlign::Left);
    TReportField& addField(TDataSet* dataSet, const QString& fieldName, double left, double top, double width,
                           double height, const TReportFont& font = {}, TReportAlign align = TReportAlign::Left);
    TReportExpression& addExpression(std::function<Variant()> value, double left, double top, double width,
                                     double height, const TReportFont& font = {},
                                     TReportAlign align = TReportAlign::Left);
    TReportSystemValue& addSystemValue(TReportSystem system, double left, double top, double width, double height,
                                       const TReportFont& font = {}, TReportAlign align = TReportAlign::Left);
    TReportAggregate& addAggregate(const QString& fieldName, const TReportGroup* group, double left, double top,
                                   double width, double height, const TReportFont& font = {},
                                   TReportAlign align = TReportAlign::Right);
    TReportImage& addImage(const QImage& image, double left, double top, double width, double height);
    TReportImage& addImageField(TDataSet* dataSet, const QString& fieldName, double left, double top, double width,
                                double height);
    TReportLine& addLine(double left, double top, double width, double height, double penWidth = 0.2);
    TReportBox& addBox(double left, double top, double width, double height, const QColor& fill = {},
                       double penWidth = 0);
    TReport& addSubReport(double left, double width, double top = 0);

    template <class T> T& add()
    {
        auto e = std::make_unique<T>();
        T& ref = *e;
        m_elements.push_back(std::move(e));
        return ref;
    }

    const std::vector<std::unique_ptr<TReportElement>>& elements() const { return m_elements; }
    // By name; nullptr when none.
    TReportElement* find(const QString& name) const;

private:
    std::vector<std::unique_ptr<TReportElement>> m_elements;
};

class TReportGroup {
public:
    // Breaks when the value of one of the fields ("A;B") changes, or the
    // value of breakValue when set.
    QString breakFields;
    std::function<Variant()> breakValue;
    TReportBand header;
    TReportBand footer;
    // The whole group instance on one page when it fits on one.
    bool keepTogether = false;
    // Every instance after the first starts a page.
    bool newPage = false;
};

class TReport {
public:
    TReport();
    ~TReport();
    TReport(const TReport&) = delete;
    TReport& operator=(const TReport&) = delete;

    TReportPage page;
    TDataSet* dataSet = nullptr;

    TReportBand pageHeader;
    TReportBand title; // once, on the first page
    TReportBand columnHeader;
    TReportBand detail;
    TReportBand summary; // once, after the last row
    TReportBand pageFooter;
    // The column header again under the page header of every page.
    bool columnHeaderEveryPage = true;
    // As a sub-report: its title and column header go to the next page when
    // its first row would not fit below them, so no heading stands alone.
    bool titleWithFirstRow = false;

    // Outermost first.
    TReportGroup& addGroup(const QString& breakFields);
    const std::vector<std::unique_ptr<TReportGroup>>& groups() const { return m_groups; }

    TReportNoData noData = TReportNoData::BlankPage;
    TReportOutput output;
    // The moment printed as date and time; now when invalid.
    QDateTime printDateTime;

    // The pages, with the bands' hooks run. Errors of the hooks and the data
    // set propagate.
    TReportDocument layout();
    // Lays out and sends the pages to output.device. False when nothing was
    // output (no pages, print dialog cancelled).
    bool print();

    // What the devices need of the screen, put in place by the ui library
    // (Instala_Janelas_Plataforma); a device whose handler is missing raises.
    // Each setter returns the previous handler.
    // The screen device: shows the preview (the preview window, modally).
    using TPreviewHandler = std::function<void(const TReportDocument&, const TReportOutput&)>;
    static TPreviewHandler setPreviewHandler(TPreviewHandler handler);
    // The printer device: the print dialog when output.showPrintDialog, then
    // the pages. False when the dialog was cancelled.
    using TPrintHandler = std::function<bool(const TReportDocument&, const TReportOutput&)>;
    static TPrintHandler setPrintHandler(TPrintHandler handler);
    // The file of a file device asked for ("Salvar como"), starting at
    // `proposal`; empty when cancelled.
    using TSaveAsHandler = std::function<QString(const QString& proposal, TReportDevice device)>;
    static TSaveAsHandler setSaveAsHandler(TSaveAsHandler handler);
    // Opens an exported file (the default: the desktop's program for it).
    using TFileOpener = std::function<void(const QString& fileName)>;
    static TFileOpener setFileOpener(TFileOpener opener);
    static void openFile(const QString& fileName);

private:
    std::vector<std::unique_ptr<TReportGroup>> m_groups;
};
