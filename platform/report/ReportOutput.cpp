#include "platform/report/ReportOutput.h"

#include "platform/base/Exception.h"
#include "platform/report/ReportText.h"
#include "platform/report/TReportDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QStandardPaths>

namespace ReportOutput_ {

constexpr int kPdfResolution = 1200;

QPageLayout pageLayout(const TReportPage& page)
{
    return QPageLayout(QPageSize(page.paper), page.orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QPointF u(const QPointF& p) { return p * ReportText::UnitsPerMm; }

QRectF u(const QRectF& r)
{
    const double k = ReportText::UnitsPerMm;
    return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k);
}

void paintPages(QPainter& painter, const TReportDocument& doc, int from, int to, double dpmmX, double dpmmY,
                const std::function<void()>& nextPage)
{
    for (int i = from; i <= to; ++i) {
        if (i > from)
            nextPage();
        painter.save();
        ReportPaintPage(painter, doc, i, dpmmX, dpmmY);
        painter.restore();
    }
}

} // namespace ReportOutput_

void ReportPaintPage(QPainter& painter, const TReportDocument& doc, int page, double dotsPerMmX, double dotsPerMmY)
{
    if (page < 0 || page >= doc.pageCount())
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.scale(dotsPerMmX / ReportText::UnitsPerMm, dotsPerMmY / ReportText::UnitsPerMm);
    for (const TReportOp& op : doc.pages[size_t(page)].ops) {
        switch (op.kind) {
        case TReportOp::Kind::Text:
            if (op.text.isEmpty())
                break;
            painter.setFont(ReportText::qfont(op.font));
            painter.setPen(op.font.color);
            painter.drawText(QPointF(op.rect.left(), op.baseline) * ReportText::UnitsPerMm, op.text);
            break;
        case TReportOp::Kind::Line: {
            QPen pen(op.penColor, op.penWidth * ReportText::UnitsPerMm);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(ReportOutput_::u(op.p1), ReportOutput_::u(op.p2));
            break;
        }
        case TReportOp::Kind::Rect:
            if (op.fill.isValid())
                painter.fillRect(ReportOutput_::u(op.rect), op.fill);
            if (op.penWidth > 0) {
                QPen pen(op.penColor, op.penWidth * ReportText::UnitsPerMm);
                pen.setJoinStyle(Qt::MiterJoin);
                painter.setPen(pen);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(ReportOutput_::u(op.rect));
            }
            break;
        case TReportOp::Kind::Image:
            if (op.image >= 0 && size_t(op.image) < doc.images.size())
                painter.drawImage(ReportOutput_::u(op.rect), doc.images[size_t(op.image)]);
            break;
        }
    }
}

void ReportSetupPrinter(QPrinter& printer, const TReportDocument& doc)
{
    printer.setFullPage(true);
    printer.setPageLayout(ReportOutput_::pageLayout(doc.page));
}

void ReportPrint(const TReportDocument& doc, QPrinter& printer)
{
    if (doc.pageCount() == 0)
        return;
    int from = 0;
    int to = doc.pageCount() - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::clamp(printer.fromPage() - 1, 0, to);
        to = std::clamp(printer.toPage() > 0 ? printer.toPage() - 1 : to, from, to);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        throw EInOutError(QStringLiteral("Não foi possível iniciar a impressão."));
    // Sheet coordinates: the printer's full page, whatever it cannot reach.
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const double dpmmX = paper.width() / doc.page.width();
    const double dpmmY = paper.height() / doc.page.height();
    const QRectF pageRect = printer.pageRect(QPrinter::DevicePixel);
    painter.translate(paper.left() - pageRect.left(), paper.top() - pageRect.top());
    const QTransform base = painter.transform();
    ReportOutput_::paintPages(painter, doc, from, to, dpmmX, dpmmY, [&] {
        printer.newPage();
        painter.setTransform(base);
    });
    painter.end();
}

void ReportWritePdf(const TReportDocument& doc, const QString& fileName, const TReportOutput& output)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(fileName, file.errorString()));
    {
        QPdfWriter writer(&file);
        writer.setResolution(ReportOutput_::kPdfResolution);
        writer.setPageLayout(ReportOutput_::pageLayout(doc.page));
        if (output.pdfA)
            writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        writer.setTitle(output.documentTitle);
        // The only author field the writer offers.
        writer.setCreator(output.author);
        QPainter painter;
        if (!painter.begin(&writer))
            throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(fileName));
        const double dpmm = ReportOutput_::kPdfResolution / 25.4;
        if (doc.pageCount() > 0)
            ReportOutput_::paintPages(painter, doc, 0, doc.pageCount() - 1, dpmm, dpmm, [&] { writer.newPage(); });
        painter.end();
    }
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(fileName, file.errorString()));
}

QString ReportDefaultFilePath(const TReportOutput& output, TReportDevice device)
{
    const QString ext = device == TReportDevice::Xlsx ? QStringLiteral("xlsx") : QStringLiteral("pdf");
    QString base = output.defaultFileName.trimmed();
    if (base.isEmpty())
        base = QStringLiteral("Relatorio");
    const QFileInfo info(base);
    const QString name = info.completeBaseName() + QLatin1Char('.') + ext;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir(folder).filePath(name);
}
