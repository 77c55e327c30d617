#include "platform/report/TReport.h"

#include "platform/base/Exception.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/TReportDocument.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

namespace TReport_ {

template <class T>
T& place(T& e, double left, double top, double width, double height)
{
    e.left = left;
    e.top = top;
    e.width = width;
    e.height = height;
    return e;
}

template <class T>
T& placeText(T& e, double left, double top, double width, double height, const TReportFont& font,
             TReportAlign align)
{
    place(e, left, top, width, height);
    e.font = font;
    e.align = align;
    return e;
}

TReport::TPreviewHandler& previewHandler()
{
    static TReport::TPreviewHandler h;
    return h;
}

TReport::TPrintHandler& printHandler()
{
    static TReport::TPrintHandler h;
    return h;
}

TReport::TSaveAsHandler& saveAsHandler()
{
    static TReport::TSaveAsHandler h;
    return h;
}

// A program without windows (a tool, a logic test) has none of the screen's handlers.
template <class F>
const F& handler(const F& h)
{
    if (!h)
        throw EInOutError(QStringLiteral("Este programa não tem tela para mostrar, imprimir ou salvar relatórios."));
    return h;
}

template <class F>
F exchange(F& current, F replacement)
{
    F old = std::move(current);
    current = std::move(replacement);
    return old;
}

TReport::TFileOpener& fileOpener()
{
    static TReport::TFileOpener h = [](const QString& fileName) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
    };
    return h;
}

// The file of a file device: the one set, else (with the dialog) the user's
// choice, else the default name in the documents folder. Empty: cancelled.
QString outputFile(const TReportOutput& out, TReportDevice device)
{
    if (!out.fileName.trimmed().isEmpty())
        return out.fileName.trimmed();
    const QString proposta = ReportDefaultFilePath(out, device);
    if (!out.showPrintDialog)
        return proposta;
    return handler(saveAsHandler())(proposta, device);
}

} // namespace TReport_

TReportSubReport::TReportSubReport() : TReportElement(Kind::SubReport), m_report(std::make_unique<TReport>()) {}

TReportSubReport::~TReportSubReport() = default;

TReportText& TReportBand::addText(const QString& text, double left, double top, double width, double height,
                                  const TReportFont& font, TReportAlign align)
{
    auto& e = TReport_::placeText(add<TReportText>(), left, top, width, height, font, align);
    e.text = text;
    return e;
}

TReportField& TReportBand::addField(TDataSet* dataSet, const QString& fieldName, double left, double top,
                                    double width, double height, const TReportFont& font, TReportAlign align)
{
    auto& e = TReport_::placeText(add<TReportField>(), left, top, width, height, font, align);
    e.dataSet = dataSet;
    e.fieldName = fieldName;
    return e;
}

TReportExpression& TReportBand::addExpression(std::function<Variant()> value, double left, double top,
                                              double width, double height, const TReportFont& font,
                                              TReportAlign align)
{
    auto& e = TReport_::placeText(add<TReportExpression>(), left, top, width, height, font, align);
    e.value = std::move(value);
    return e;
}

TReportSystemValue& TReportBand::addSystemValue(TReportSystem system, double left, double top, double width,
                                                double height, const TReportFont& font, TReportAlign align)
{
    auto& e = TReport_::placeText(add<TReportSystemValue>(), left, top, width, height, font, align);
    e.system = system;
    return e;
}

TReportAggregate& TReportBand::addAggregate(const QString& fieldName, const TReportGroup* group, double left,
                                            double top, double width, double height, const TReportFont& font,
                                            TReportAlign align)
{
    auto& e = TReport_::placeText(add<TReportAggregate>(), left, top, width, height, font, align);
    e.fieldName = fieldName;
    e.group = group;
    return e;
}

TReportImage& TReportBand::addImage(const QImage& image, double left, double top, double width, double height)
{
    auto& e = TReport_::place(add<TReportImage>(), left, top, width, height);
    e.image = image;
    return e;
}

TReportImage& TReportBand::addImageField(TDataSet* dataSet, const QString& fieldName, double left, double top,
                                         double width, double height)
{
    auto& e = TReport_::place(add<TReportImage>(), left, top, width, height);
    e.dataSet = dataSet;
    e.fieldName = fieldName;
    return e;
}

TReportLine& TReportBand::addLine(double left, double top, double width, double height, double penWidth)
{
    auto& e = TReport_::place(add<TReportLine>(), left, top, width, height);
    e.penWidth = penWidth;
    return e;
}

TReportBox& TReportBand::addBox(double left, double top, double width, double height, const QColor& fill,
                                double penWidth)
{
    auto& e = TReport_::place(add<TReportBox>(), left, top, width, height);
    e.fill = fill;
    e.penWidth = penWidth;
    return e;
}

TReport& TReportBand::addSubReport(double left, double width, double top)
{
    auto& e = TReport_::place(add<TReportSubReport>(), left, top, width, 0);
    return e.report();
}

TReportElement* TReportBand::find(const QString& name) const
{
    for (const auto& e : m_elements)
        if (e->name == name)
            return e.get();
    return nullptr;
}

TReport::TReport() = default;
TReport::~TReport() = default;

TReportGroup& TReport::addGroup(const QString& breakFields)
{
    m_groups.push_back(std::make_unique<TReportGroup>());
    m_groups.back()->breakFields = breakFields;
    return *m_groups.back();
}

bool TReport::print()
{
    const TReportDocument doc = layout();
    if (doc.pages.empty())
        return false;
    const TReportDevice device = output.device == TReportDevice::None ? TReportDevice::Screen : output.device;
    switch (device) {
    case TReportDevice::None:
    case TReportDevice::Screen:
        TReport_::handler(TReport_::previewHandler())(doc, output);
        return true;
    case TReportDevice::Printer:
        return TReport_::handler(TReport_::printHandler())(doc, output);
    case TReportDevice::Pdf: {
        const QString file = TReport_::outputFile(output, device);
        if (file.isEmpty())
            return false;
        ReportWritePdf(doc, file, output);
        return true;
    }
    case TReportDevice::Xlsx: {
        const QString file = TReport_::outputFile(output, device);
        if (file.isEmpty())
            return false;
        ReportWriteXlsx(doc, file, output);
        if (output.openAfterExport)
            openFile(file);
        return true;
    }
    }
    return false;
}

TReport::TPreviewHandler TReport::setPreviewHandler(TPreviewHandler handler)
{
    return TReport_::exchange(TReport_::previewHandler(), std::move(handler));
}

TReport::TPrintHandler TReport::setPrintHandler(TPrintHandler handler)
{
    return TReport_::exchange(TReport_::printHandler(), std::move(handler));
}

TReport::TSaveAsHandler TReport::setSaveAsHandler(TSaveAsHandler handler)
{
    return TReport_::exchange(TReport_::saveAsHandler(), std::move(handler));
}

TReport::TFileOpener TReport::setFileOpener(TFileOpener opener)
{
    return TReport_::exchange(TReport_::fileOpener(), std::move(opener));
}

void TReport::openFile(const QString& fileName)
{
    if (TReport_::fileOpener())
        TReport_::fileOpener()(fileName);
}

double TReportPage::width() const
{
    const QSizeF s = QPageSize(paper).size(QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? s.height() : s.width();
}

double TReportPage::height() const
{
    const QSizeF s = QPageSize(paper).size(QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? s.width() : s.height();
}
