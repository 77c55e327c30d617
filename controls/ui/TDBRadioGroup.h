#pragma once
// A radio group bound to a field of a data source's dataset: one button per
// item, each with the value the field keeps for it; clicking a button writes
// its value at once.
#include "controls/TFieldDataLink.h"

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QRadioButton;
class TDataSource;

class TDBRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TDBRadioGroup(const QString& titulo, const QStringList& legendas, const QStringList& valores,
                     QWidget* parent = nullptr);

    void setDataSource(TDataSource* source) { m_link.setDataSource(source); }
    void setDataField(const QString& name);
    TFieldDataLink& DataLink() { return m_link; }
    QString valorAtual() const;
    QRadioButton* botao(int i) const { return m_botoes.at(size_t(i)); }

signals:
    // The field's value is shown (after a change of record or a click).
    void escolhido();
    // The user clicked a button (after escolhido).
    void clicado();

private:
    void mostra();

    TFieldDataLink m_link;
    QStringList m_valores;
    std::vector<QRadioButton*> m_botoes;
};
