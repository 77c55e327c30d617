#include "generators/common/ui/TEscolhaQt.h"

#include "generators/common/ui/TControlesQt.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

void TEscolhaQt::Mostrar(QWidget* controle, const QVariant& valor)
{
    if (auto* c = qobject_cast<QComboBox*>(controle))
        TComboQt(c).selecionar(valor.toInt());
    else if (auto* e = qobject_cast<QLineEdit*>(controle))
        e->setText(valor.toString());
    else if (auto* b = qobject_cast<QAbstractButton*>(controle))
        b->setChecked(valor.toBool());
}

QVariant TEscolhaQt::Valor(const QWidget* controle)
{
    if (auto* c = qobject_cast<const QComboBox*>(controle))
        return c->currentIndex();
    if (auto* e = qobject_cast<const QLineEdit*>(controle))
        return e->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(controle))
        return b->isChecked();
    return {};
}
