#pragma once
// A combo box as the list the funding-source complements fill: the text
// lines as its items, the codes as their data. A null combo box is left alone.
#include "pcasp/IListaComplementos.h"

class QComboBox;

class TListaComplementosCombo : public IListaComplementos {
public:
    explicit TListaComplementosCombo(QComboBox* combo);
    void Preenche(const QStringList& linhas, const QStringList& codigos) override;

private:
    QComboBox* m_combo;
};
