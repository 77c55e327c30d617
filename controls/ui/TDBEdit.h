#pragma once
// A one-line edit bound to a field of a data source's dataset.
#include "controls/TDBTexto.h"

#include <QLineEdit>

class TDBEdit : public TDBTexto<QLineEdit> {
    Q_OBJECT
    Q_PROPERTY(QString dataField READ DataField WRITE setDataField)
public:
    explicit TDBEdit(QWidget* parent = nullptr) : TDBTexto<QLineEdit>(parent, true)
    {
        QObject::connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
            if (m_minusculas && t != t.toLower()) {
                const int pos = cursorPosition();
                setText(t.toLower());
                setCursorPosition(pos);
            }
        });
    }

    // Typed letters become lower case (e-mail addresses).
    void setMinusculas(bool v) { m_minusculas = v; }

protected:
    QString textoDigitado() const override { return text(); }
    void mostraTexto(const QString& texto) override { setText(texto); }

private:
    bool m_minusculas = false;
};
