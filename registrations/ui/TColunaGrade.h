#pragma once
// One column of a registration grid: the field it shows, its title, whether
// the user may type in it and what the typing accepts.
#include <QString>
#include <QStringList>
#include <functional>

class TField;
class Variant;

struct TColunaGrade {
    enum class TTipo {
        Texto,   // any character
        Digitos, // 0 to 9 only
        Lista,   // one of Itens; only the items' characters, in their letter case
    };
    // Writes a typed text into the field (the dataset in edit state).
    using TDefineTexto = std::function<void(TField& campo, const QString& texto)>;
    // The text shown for a stored value.
    using TTextoExibido = std::function<QString(const TField& campo, const Variant& valor)>;

    QString Campo;
    QString Titulo;
    bool Editavel = false;
    TTipo Tipo = TTipo::Texto;
    QStringList Itens;
    // A list whose field checks what is typed itself: a text naming no item
    // goes to the field as typed, whatever its characters.
    bool ForaDaLista = false;
    // Characters the editor takes; 0: the size of a text field, else no limit.
    int TamanhoMaximo = 0;
    // Pixels; 0: as wide as the title.
    int Largura = 0;
    // None: the text goes to the field as typed (AsString).
    TDefineTexto DefineTexto;
    // None: the field's display text.
    TTextoExibido Exibe;
};
