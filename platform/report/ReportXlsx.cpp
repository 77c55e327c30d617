// The spreadsheet of a report: every printed band's values, one row per line
// of a band, the columns where the elements stand on the sheet.
#include "platform/base/Exception.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/TReportDocument.h"

#include <QFile>
#include <QMap>
#include <cmath>
#include <map>
#include <set>
#include <xlsxwriter.h>
#include <zip.h>

namespace ReportXlsx_ {

double snap(double mm) { return std::round(mm * 2.0) / 2.0; }

// Millimetres within which values count as one column.
constexpr double kSameColumn = 2.5;

// The platform's masks read the same in the spreadsheet, but for the
// thousands group, which the spreadsheet wants written out.
QString excelFormat(const QString& mask)
{
    QStringList sections = mask.split(QLatin1Char(';'));
    for (QString& s : sections)
        if (s.contains(QLatin1String("#,0")) && !s.contains(QLatin1String("#,##0")))
            s.replace(s.indexOf(QLatin1String("#,0")), 3, QStringLiteral("#,##0"));
    return sections.join(QLatin1Char(';'));
}

QString defaultNumberFormat(const Variant& v)
{
    if (v.type() == Variant::Type::Decimal)
        return v.decimalValue().scale() == 0 ? QStringLiteral("0") : QStringLiteral("#,##0.00");
    if (v.type() == Variant::Type::Int)
        return QStringLiteral("0");
    return {};
}

QString sheetName(const QString& title)
{
    QString n = title;
    for (QChar c : QStringLiteral("[]:*?/\\"))
        n.remove(c);
    n = n.trimmed().left(31);
    return n.isEmpty() ? QStringLiteral("Relatório") : n;
}

class Workbook {
public:
    Workbook(const QString& fileName, const TReportOutput& out, const QDateTime& created) : m_file(fileName)
    {
        const QByteArray path = QFile::encodeName(fileName);
        m_wb = workbook_new(path.constData());
        if (!m_wb)
            throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(fileName));
        m_title = out.documentTitle.toUtf8();
        m_author = out.author.toUtf8();
        lxw_doc_properties props{};
        props.title = m_title.data();
        props.author = m_author.data();
        props.created = created.isValid() ? time_t(created.toSecsSinceEpoch()) : 0;
        workbook_set_properties(m_wb, &props);
        const QByteArray name = sheetName(out.documentTitle).toUtf8();
        m_ws = workbook_add_worksheet(m_wb, name.constData());
    }
    ~Workbook()
    {
        if (m_wb)
            workbook_close(m_wb);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_worksheet* sheet() const { return m_ws; }

    lxw_format* format(const QString& numberFormat, bool bold)
    {
        const QString key = numberFormat + QLatin1Char('|') + QLatin1Char(bold ? '1' : '0');
        auto it = m_formats.find(key);
        if (it != m_formats.end())
            return *it;
        lxw_format* f = workbook_add_format(m_wb);
        if (!numberFormat.isEmpty())
            format_set_num_format(f, numberFormat.toUtf8().constData());
        if (bold)
            format_set_bold(f);
        m_formats.insert(key, f);
        return f;
    }

    void close()
    {
        const lxw_error err = workbook_close(m_wb);
        m_wb = nullptr;
        if (err != LXW_NO_ERROR)
            throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                  .arg(m_file, QString::fromUtf8(lxw_strerror(err))));
    }

private:
    QString m_file;
    lxw_workbook* m_wb = nullptr;
    lxw_worksheet* m_ws = nullptr;
    QByteArray m_title, m_author;
    QMap<QString, lxw_format*> m_formats;
};

QByteArray xmlEscaped(const QString& s) { return s.toHtmlEscaped().toUtf8(); }

// The writer names itself as the application; the file says ours.
void setApplication(const QString& fileName, const QString& application)
{
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(fileName).constData(), 0, &err);
    if (!z)
        throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(fileName));
    const char* entry = "docProps/app.xml";
    QByteArray xml;
    if (zip_file_t* f = zip_fopen(z, entry, 0)) {
        char buf[4096];
        zip_int64_t n;
        while ((n = zip_fread(f, buf, sizeof buf)) > 0)
            xml.append(buf, qsizetype(n));
        zip_fclose(f);
    }
    const qsizetype a = xml.indexOf("<Application>");
    const qsizetype b = xml.indexOf("</Application>");
    if (a < 0 || b < a) {
        zip_discard(z);
        return;
    }
    xml.replace(a + 13, b - a - 13, xmlEscaped(application));
    // libzip reads the buffer at zip_close.
    zip_source_t* src = zip_source_buffer(z, xml.constData(), zip_uint64_t(xml.size()), 0);
    if (!src || zip_file_add(z, entry, src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
        if (src)
            zip_source_free(src);
        zip_discard(z);
        throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(fileName));
    }
    if (zip_close(z) != 0) {
        zip_discard(z);
        throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(fileName));
    }
}

} // namespace ReportXlsx_

void ReportWriteXlsx(const TReportDocument& doc, const QString& fileName, const TReportOutput& output)
{
    // Columns: where the values stand, left to right; values a little apart
    // (a caption indented in its band) share one.
    std::set<double> lefts;
    for (const TReportSheetBand& band : doc.sheet)
        for (const TReportCell& c : band.cells)
            lefts.insert(ReportXlsx_::snap(c.left));
    std::vector<double> columns;
    for (double x : lefts)
        if (columns.empty() || x - columns.back() > ReportXlsx_::kSameColumn)
            columns.push_back(x);
    auto columnOf = [&](double left) {
        const auto it = std::upper_bound(columns.begin(), columns.end(), ReportXlsx_::snap(left));
        return lxw_col_t(std::max<std::ptrdiff_t>(0, it - columns.begin() - 1));
    };
    std::vector<double> widths(columns.size(), 0);

    {
        ReportXlsx_::Workbook wb(fileName, output, doc.printDateTime);
        lxw_worksheet* ws = wb.sheet();
        lxw_row_t row = 0;
        for (const TReportSheetBand& band : doc.sheet) {
            std::map<double, std::vector<const TReportCell*>> lines;
            for (const TReportCell& c : band.cells)
                lines[ReportXlsx_::snap(c.top)].push_back(&c);
            for (auto& [top, cells] : lines) {
                std::stable_sort(cells.begin(), cells.end(),
                                 [](const TReportCell* a, const TReportCell* b) { return a->left < b->left; });
                std::map<lxw_col_t, QString> texts; // two texts in one column share it
                for (const TReportCell* c : cells) {
                    const lxw_col_t col = columnOf(c->left);
                    widths[col] = std::max(widths[col], c->width);
                    const Variant& v = c->value;
                    switch (v.type()) {
                    case Variant::Type::Null: break;
                    case Variant::Type::Int:
                    case Variant::Type::Float:
                    case Variant::Type::Decimal: {
                        const QString mask =
                            c->numberFormat.isEmpty() ? ReportXlsx_::defaultNumberFormat(v) : ReportXlsx_::excelFormat(c->numberFormat);
                        worksheet_write_number(ws, row, col, v.toDouble(), wb.format(mask, c->bold));
                        break;
                    }
                    case Variant::Type::Date:
                    case Variant::Type::Time:
                    case Variant::Type::DateTime: {
                        const QDateTime dt = v.type() == Variant::Type::Date ? QDateTime(v.dateValue(), QTime(0, 0))
                                             : v.type() == Variant::Type::Time
                                                 ? QDateTime(QDate(1899, 12, 31), v.timeValue())
                                                 : v.dateTimeValue();
                        lxw_datetime x{};
                        if (v.type() != Variant::Type::Time) {
                            x.year = dt.date().year();
                            x.month = dt.date().month();
                            x.day = dt.date().day();
                        }
                        x.hour = dt.time().hour();
                        x.min = dt.time().minute();
                        x.sec = dt.time().second() + dt.time().msec() / 1000.0;
                        const QString mask = v.type() == Variant::Type::Date ? QStringLiteral("dd/mm/yyyy")
                                             : v.type() == Variant::Type::Time
                                                 ? QStringLiteral("hh:mm:ss")
                                                 : QStringLiteral("dd/mm/yyyy hh:mm:ss");
                        worksheet_write_datetime(ws, row, col, &x, wb.format(mask, c->bold));
                        break;
                    }
                    default: {
                        QString& t = texts[col];
                        if (!t.isEmpty())
                            t += QLatin1Char(' ');
                        t += v.toString();
                        worksheet_write_string(ws, row, col, t.toUtf8().constData(), wb.format({}, c->bold));
                        break;
                    }
                    }
                }
                ++row;
            }
        }
        for (size_t i = 0; i < columns.size(); ++i) {
            const double mm = i + 1 < columns.size() ? columns[i + 1] - columns[i] : widths[i];
            worksheet_set_column(ws, lxw_col_t(i), lxw_col_t(i), std::max(2.0, mm / 1.9), nullptr);
        }
        wb.close();
    }
    if (!output.application.isEmpty())
        ReportXlsx_::setApplication(fileName, output.application);
}
