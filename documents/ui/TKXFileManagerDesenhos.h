#pragma once
// The pictures of the attachment browser, drawn here so that no image file
// has to travel with the program.
#include <QColor>
#include <QPixmap>
#include <QString>

class TKXFileManagerDesenhos {
public:
    static QPixmap SetaVoltar(int Tamanho);
    static QPixmap Fechar(int Tamanho);
    // The red cross of a row.
    static QPixmap Excluir(int Tamanho);
    static QPixmap Lapis(int Tamanho);
    static QPixmap Pasta(int Tamanho);
    // The wait window's mark: white, for a black background.
    static QPixmap Logo(int Tamanho);
    // A document with a plus sign and the words of the drop hint.
    static QPixmap ArrasteSolte();
    // A page with a folded corner, a coloured band and the type's text on it.
    static QPixmap Documento(int Tamanho, const QColor& Cor, const QString& Texto);
};
