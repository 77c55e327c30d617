#include "pcasp/ui/TListaGruposMarcavel.h"

#include <QListWidget>

TListaGruposMarcavel::TListaGruposMarcavel(QListWidget* lista) : m_lista(lista) {}

void TListaGruposMarcavel::Preenche(const QStringList& legendas)
{
    if (!m_lista)
        return;
    m_lista->clear();
    for (const QString& l : legendas) {
        auto* item = new QListWidgetItem(l, m_lista);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

QList<int> TListaGruposMarcavel::Escolhidos() const
{
    QList<int> r;
    if (m_lista)
        for (int i = 0; i < m_lista->count(); ++i)
            if (m_lista->item(i)->checkState() == Qt::Checked)
                r << i;
    return r;
}
