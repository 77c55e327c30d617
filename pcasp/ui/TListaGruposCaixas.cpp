#include "pcasp/ui/TListaGruposCaixas.h"

#include <QCheckBox>
#include <QLayout>
#include <QVBoxLayout>
#include <QWidget>

TListaGruposCaixas::TListaGruposCaixas(QWidget* caixa) : m_caixa(caixa) {}

void TListaGruposCaixas::Preenche(const QStringList& legendas)
{
    QWidget* c = m_caixa;
    if (!c)
        return;
    qDeleteAll(c->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    if (!c->layout()) {
        auto* layout = new QVBoxLayout(c);
        layout->setAlignment(Qt::AlignTop);
    }
    for (int i = 0; i < legendas.size(); ++i) {
        auto* box = new QCheckBox(legendas.at(i), c);
        box->setProperty("Tag", i);
        box->setFixedWidth(600);
        c->layout()->addWidget(box);
        auto* painel = new QWidget(c);
        painel->setFixedHeight(0);
        c->layout()->addWidget(painel);
    }
    if (c->parentWidget())
        c->resize(c->parentWidget()->width(), c->sizeHint().height());
}

QList<int> TListaGruposCaixas::Escolhidos() const
{
    QList<int> r;
    if (m_caixa)
        for (QCheckBox* c : m_caixa->findChildren<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly))
            if (c->isChecked())
                r << c->property("Tag").toInt();
    return r;
}
