#pragma once
// A one-line edit bound to a field of a data source's dataset.
#include "lrf/ui/TDBTextoLRF.h"

#include <QLineEdit>

class TDBEditLRF : public TDBTextoLRF<QLineEdit> {
    Q_OBJECT
    Q_PROPERTY(QString dataField READ DataField WRITE setDataField)
public:
    explicit TDBEditLRF(QWidget* parent = nullptr) : TDBTextoLRF<QLineEdit>(parent, true) {}

protected:
    QString textoDigitado() const override { return text(); }
    void mostraTexto(const QString& texto) override { setText(texto); }
};
