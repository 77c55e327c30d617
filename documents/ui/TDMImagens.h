#pragma once
// The REST file browser's pictures: the 24 file-type pictures (index 0 to
// 23: AI, AVI, CSS, CSV, DOC, EXE, HTML, ISO, JPG, JS, JSON, MP3, MP4, PDF,
// PNG, PPT, PSD, RTF, SVG, TXT, unrecognised, XLS, XML, ZIP) and the row and
// page symbols. One module is shared by every browser window.
#include <QList>
#include <QPixmap>
#include <QString>

// The picture index of an extension given with its dot, in any case; 20
// when the extension is not one the browser knows.
int ImageIndexOfExtension(const QString& AExtension);

class TDMImagens {
public:
    TDMImagens();

    static constexpr int ImageCount = 24;
    static constexpr int UnknownImage = 20;

    // The picture of the index at the side given (16, 24, 32 or 64 pixels;
    // others are scaled from the next larger); the unrecognised picture for
    // an index out of range.
    QPixmap Imagem(int AIndex, int ATamanho) const;
    // The type picture of a file name, by its extension.
    QPixmap ImagemDoArquivo(const QString& ANomeArquivo, int ATamanho) const;

    QList<QPixmap> imlImagens16;
    QList<QPixmap> imlImagens24;
    QList<QPixmap> imlImagens32;
    QList<QPixmap> imlImagens64;

    // The extension of a file name with its dot ("" without one).
    static QString ExtensaoDe(const QString& ANomeArquivo);

    // Symbols of the rows and pages.
    static QPixmap Pasta(int ATamanho);
    static QPixmap Lapis(int ATamanho);
    static QPixmap Excluir(int ATamanho);
    static QPixmap Voltar(int ATamanho);
    static QPixmap Confirmado(int ATamanho);
    // The drop area's picture: a document symbol over the words of the hint.
    static QPixmap ArrasteSolte();
};
