#pragma once
// Shows one document inside the program: a PDF file in the built-in PDF
// viewer; anything else (an address, another type of file, or a PDF when the
// program was built without the viewer) goes to the desktop's own program,
// and the window closes again.
#include "core/ui/TForm.h"

#include <QString>

class QPdfDocument;
class QPushButton;
class QTimer;

class TfrmVisualizarAnexo : public TForm {
    Q_OBJECT
public:
    explicit TfrmVisualizarAnexo(QWidget* parent = nullptr);
    ~TfrmVisualizarAnexo() override;

    // The address or file path to show; set before the window is shown.
    QString URL;

    // Whether this build has the PDF viewer.
    static bool VisualizadorPDFDisponivel();
    // Whether the address goes to the PDF viewer: a name ending in ".pdf" (any case).
    static bool AbreNoVisualizadorPDF(const QString& URL);

    // The start once shown: the document loaded or handed to the desktop.
    void Timer1Timer();

    // The PDF viewer (null in a build without it).
    QWidget* dxPDFViewer1;
    QPushButton* BtnSair;
    QTimer* Timer1;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QPdfDocument* m_documento = nullptr;
};
