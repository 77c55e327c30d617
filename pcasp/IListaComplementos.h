#pragma once
// A list on a window that the funding-source complements fill: the text
// lines as its items, the codes as their data (pcasp_ui adapts a combo box).
#include <QStringList>

class IListaComplementos {
public:
    virtual ~IListaComplementos() = default;
    // Replaces the list's items.
    virtual void Preenche(const QStringList& linhas, const QStringList& codigos) = 0;
};
