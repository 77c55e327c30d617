#pragma once
// A container of check boxes as a resource-group picker: filling it replaces
// its children with one box per group (its group number in the property
// "Tag"), each followed by an empty panel, one under the other; the chosen
// groups are the Tags of the ticked boxes. A null container is left alone.
#include "pcasp/IListaGrupos.h"

class QWidget;

class TListaGruposCaixas : public IListaGrupos {
public:
    explicit TListaGruposCaixas(QWidget* caixa);
    void Preenche(const QStringList& legendas) override;
    QList<int> Escolhidos() const override;

private:
    QWidget* m_caixa;
};
