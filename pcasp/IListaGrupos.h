#pragma once
// A resource-group picker on a window (pcasp_ui adapts a check list and a
// container of check boxes): filled with the groups' captions, none chosen;
// read back as the numbers of the groups chosen.
#include <QList>
#include <QStringList>

class IListaGrupos {
public:
    virtual ~IListaGrupos() = default;
    virtual void Preenche(const QStringList& legendas) = 0;
    // The chosen groups (their index among the captions), in the picker's order.
    virtual QList<int> Escolhidos() const = 0;
};
