#pragma once
// The screen preview of a laid-out report: pages one under the other at the
// report's zoom, with printing and saving as PDF or spreadsheet.
#include "platform/report/ReportTypes.h"
#include "platform/report/TReportDocument.h"

#include <QDialog>

class QPrinter;
class QPrintPreviewWidget;

class TReportPreview : public QDialog {
    Q_OBJECT
public:
    TReportPreview(const TReportDocument& doc, const TReportOutput& output, QWidget* parent = nullptr);
    ~TReportPreview() override;

    // Shows the window (maximised when the report asks) and waits for it.
    void run();
    QPrintPreviewWidget* previewWidget() const { return m_preview; }

    void zoomIn();
    void zoomOut();
    void print();
    // Asks for the file; false when cancelled.
    bool save();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void applyZoom();

    TReportDocument m_doc;
    TReportOutput m_output;
    std::unique_ptr<QPrinter> m_printer;
    QPrintPreviewWidget* m_preview = nullptr;
};
