#pragma once
// A choice of GAVROPARAM.ini and its control: a combo's item index, an
// edit's text, a box's state. An index the combo lacks leaves it without a
// selection.
#include <QVariant>

class QWidget;

class TEscolhaQt {
public:
    static void Mostrar(QWidget* controle, const QVariant& valor);
    static QVariant Valor(const QWidget* controle);
};
