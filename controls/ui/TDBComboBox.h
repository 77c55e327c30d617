#pragma once
// A list bound to a field of a data source's dataset: each item has a caption
// and the value the field keeps for it; the field's value selects its item
// (none when no item has it), and choosing an item writes its value at once.
#include "controls/TFieldDataLink.h"

#include <QComboBox>
#include <QStringList>

class TDataSource;

class TDBComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString dataField READ DataField WRITE setDataField)
public:
    explicit TDBComboBox(QWidget* parent = nullptr);

    void setDataSource(TDataSource* source) { m_link.setDataSource(source); }
    QString DataField() const { return m_link.FieldName(); }
    void setDataField(const QString& name) { m_link.setFieldName(name); }
    TFieldDataLink& DataLink() { return m_link; }

    // Captions and stored values, one for one; without values the captions
    // are the values.
    void setItens(const QStringList& legendas, const QStringList& valores = {});
    // The value of the chosen item; empty when none is chosen.
    QString valorAtual() const;
    // Chooses the item of the value as the user would (the field takes it).
    void escolhe(const QString& valor);

signals:
    // The user chose an item (after the field took its value).
    void escolhido(int indice);

private:
    void mostra();

    TFieldDataLink m_link;
    QStringList m_valores;
};
