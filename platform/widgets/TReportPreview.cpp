#include "platform/widgets/TReportPreview.h"

#include "platform/base/Exception.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/TReport.h"
#include "platform/ui/IDialogService.h"
#include "platform/widgets/ReportPrinter.h"
#include "platform/widgets/ReportSaveDialog.h"

#include <QAction>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

TReportPreview::TReportPreview(const TReportDocument& doc, const TReportOutput& output, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_output(output), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setWindowTitle(output.documentTitle.isEmpty() ? QStringLiteral("Visualização de impressão")
                                                  : output.documentTitle);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    ReportSetupPrinter(*m_printer, m_doc);
    m_printer->setDocName(output.documentTitle);

    auto* bar = new QToolBar(this);
    // An output that fails says why and leaves the preview open.
    auto guarded = [this](auto f) {
        return [this, f] {
            try {
                f();
            } catch (const Exception& e) {
                DialogService().MessageDlg(e.Message(), mtError, {mbOK}, std::nullopt, this);
            }
        };
    };
    bar->addAction(QStringLiteral("Imprimir"), this, guarded([this] { print(); }));
    bar->addAction(QStringLiteral("Salvar"), this, guarded([this] { save(); }));
    bar->addSeparator();
    bar->addAction(QStringLiteral("Aumentar"), this, &TReportPreview::zoomIn);
    bar->addAction(QStringLiteral("Diminuir"), this, &TReportPreview::zoomOut);
    bar->addAction(QStringLiteral("Largura da página"), this, [this] {
        m_preview->setZoomMode(QPrintPreviewWidget::FitToWidth);
    });
    bar->addSeparator();
    bar->addAction(QStringLiteral("Fechar"), this, &QDialog::accept);

    m_preview = new QPrintPreviewWidget(m_printer.get(), this);
    // One page under the other, scrolling through them all.
    m_preview->setViewMode(QPrintPreviewWidget::SinglePageView);
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        ReportPrint(m_doc, *printer);
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_preview, 1);
    resize(900, 700);
    applyZoom();
}

TReportPreview::~TReportPreview() = default;

void TReportPreview::applyZoom()
{
    switch (m_output.zoom) {
    case TReportZoom::PageWidth: m_preview->setZoomMode(QPrintPreviewWidget::FitToWidth); break;
    case TReportZoom::WholePage: m_preview->setZoomMode(QPrintPreviewWidget::FitInView); break;
    case TReportZoom::Percent:
        m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
        m_preview->setZoomFactor(std::max(10, m_output.zoomPercent) / 100.0);
        break;
    }
}

void TReportPreview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    applyZoom();
}

void TReportPreview::run()
{
    if (m_output.maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

void TReportPreview::zoomIn() { m_preview->zoomIn(); }

void TReportPreview::zoomOut() { m_preview->zoomOut(); }

void TReportPreview::print()
{
    ReportPrintOnPrinter(m_doc, m_output, true, this);
}

bool TReportPreview::save()
{
    const bool planilha = m_output.defaultFileDevice == TReportDevice::Xlsx;
    const std::vector<TReportDevice> tipos = planilha ? std::vector{TReportDevice::Xlsx, TReportDevice::Pdf}
                                                      : std::vector{TReportDevice::Pdf, TReportDevice::Xlsx};
    const TReportSaveChoice escolha =
        ReportChooseSaveFile(this, ReportDefaultFilePath(m_output, tipos.front()), tipos);
    if (escolha.file.isEmpty())
        return false;
    if (escolha.device == TReportDevice::Xlsx) {
        ReportWriteXlsx(m_doc, escolha.file, m_output);
        if (m_output.openAfterExport)
            TReport::openFile(escolha.file);
    } else {
        ReportWritePdf(m_doc, escolha.file, m_output);
    }
    return true;
}
