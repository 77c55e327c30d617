#pragma once
// Rewrites a PDF smaller through the Ghostscript library: images are brought
// down to the target resolutions, fonts compressed and repeated images kept
// once. A PDF/A input comes out as PDF/A of the same part. The output file is
// replaced only by a complete conversion: on any failure it stays as it was.
#include <QString>
#include <QStringList>

class TCompressaoPDF {
public:
    TCompressaoPDF() = default;

    QString Input;  // PDF to compress
    QString Output; // compressed PDF to write (may be Input itself)
    int ResolutionColor = 200; // dpi of colour images
    int ResolutionGray = 200;  // dpi of grey images
    int ResolutionMono = 200;  // dpi of monochrome images
    QString DetectDuplicateImages = QStringLiteral("true");

    // The library's argument list: the program-name element it skips, then
    // the sixteen options ending in "-f" and the input.
    QStringList Argumentos() const;

    // True when the conversion wrote Output. Raises Exception with a
    // Portuguese text for a missing input, a missing output name, an instance
    // the library would not create ("Erro instanciar. Código: " + code) and a
    // failed conversion ("Erro converter. Código:" + code).
    bool Executar();

private:
    QStringList argumentos(const QString& arquivoSaida) const;
};
