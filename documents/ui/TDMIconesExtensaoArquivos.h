#pragma once
// The file-type icons of the attachment browser: six lists of 24 icons, one
// per type of TExtensaoArquivo, in that order.
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

enum class TExtensaoArquivo {
    AI, AVI, CSS, CSV, DOC, EXE, HTML, ISO, JPG, JS, JSON, MP3,
    MP4, PDF, PNG, PPT, PSD, RTF, SVG, TXT, Desconhecido, XLS, XML, ZIP
};

class TDMIconesExtensaoArquivos {
public:
    TDMIconesExtensaoArquivos();

    QList<QPixmap> imlExtensoes16x16;
    QList<QPixmap> imlExtensoes24x24;
    QList<QPixmap> imlExtensoes32x32;
    QList<QPixmap> imlExtensoes64x64;
    QList<QPixmap> imlExtensoes128x128;
    QList<QPixmap> imlExtensoes256x256;

    // The extension's position (with its dot, any case); Desconhecido (20)
    // when it is not one of the 24.
    int GetIndexExntesaoArquivo(const QString& ExtensaoArquivo) const;

    // The extension of a file name with its dot ("" without one).
    static QString ExtensaoDe(const QString& NomeArquivo);

private:
    QStringList FArrayExtensoes;
};
