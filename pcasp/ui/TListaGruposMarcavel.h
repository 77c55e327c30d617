#pragma once
// A check list as a resource-group picker: one unchecked item per group,
// the chosen groups being the checked items. A null list is left alone.
#include "pcasp/IListaGrupos.h"

class QListWidget;

class TListaGruposMarcavel : public IListaGrupos {
public:
    explicit TListaGruposMarcavel(QListWidget* lista);
    void Preenche(const QStringList& legendas) override;
    QList<int> Escolhidos() const override;

private:
    QListWidget* m_lista;
};
