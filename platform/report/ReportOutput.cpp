#include "platform/report/ReportOutput.h"

#include "platform/base/Exception.h"
#include "platform/report/ReportText.h"
#include "platform/report/TReportDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>

namespace ReportOutput_ {

constexpr int kPdfResolution = 1200;

QPointF u(const QPointF& p) { return p * ReportText::UnitsPerMm; }

QRectF u(const QRectF& r)
{
    const double k = ReportText::UnitsPerMm;
    return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k);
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

QPageLayout ReportPageLayout(const TReportPage& page)
{
    return QPageLayout(QPageSize(page.paper), page.orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void ReportPaintPages(QPainter& painter, const TReportDocument& doc, int from, int to, double dotsPerMmX,
                      double dotsPerMmY, const std::function<void()>& nextPage)
{
    for (int i = from; i <= to; ++i) {
        if (i > from)
            nextPage();
        painter.save();
        ReportPaintPage(painter, doc, i, dotsPerMmX, dotsPerMmY);
        painter.restore();
    }
}

void ReportWritePdf(const TReportDocument& doc, const QString& fileName, const TReportOutput& output)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(fileName, file.errorString()));
    {
        QPdfWriter writer(&file);
        writer.setResolution(ReportOutput_::kPdfResolution);
        writer.setPageLayout(ReportPageLayout(doc.page));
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
            ReportPaintPages(painter, doc, 0, doc.pageCount() - 1, dpmm, dpmm, [&] { writer.newPage(); });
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
