#include "pcasp/ui/TListaComplementosCombo.h"

#include <QComboBox>

TListaComplementosCombo::TListaComplementosCombo(QComboBox* combo) : m_combo(combo) {}

void TListaComplementosCombo::Preenche(const QStringList& linhas, const QStringList& codigos)
{
    if (!m_combo)
        return;
    m_combo->clear();
    for (int i = 0; i < linhas.size(); ++i)
        m_combo->addItem(linhas.at(i), codigos.at(i));
}
