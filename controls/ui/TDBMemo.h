#pragma once
// A memo bound to a text field of a data source's dataset.
#include "controls/TDBTexto.h"

#include <QPlainTextEdit>

class TDBMemo : public TDBTexto<QPlainTextEdit> {
    Q_OBJECT
    Q_PROPERTY(QString dataField READ DataField WRITE setDataField)
public:
    explicit TDBMemo(QWidget* parent = nullptr) : TDBTexto<QPlainTextEdit>(parent, false) {}

protected:
    QString textoDigitado() const override { return toPlainText(); }
    void mostraTexto(const QString& texto) override { setPlainText(texto); }
};
