#pragma once
// A memo bound to a text field of a data source's dataset.
#include "lrf/ui/TDBTextoLRF.h"

#include <QPlainTextEdit>

class TDBMemoLRF : public TDBTextoLRF<QPlainTextEdit> {
    Q_OBJECT
    Q_PROPERTY(QString dataField READ DataField WRITE setDataField)
public:
    explicit TDBMemoLRF(QWidget* parent = nullptr) : TDBTextoLRF<QPlainTextEdit>(parent, false) {}

protected:
    QString textoDigitado() const override { return toPlainText(); }
    void mostraTexto(const QString& texto) override { setPlainText(texto); }
};
