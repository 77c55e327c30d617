#pragma once
// A grid model that edits a dataset in place, as the fiscal-responsibility
// grids do: typing into a cell puts its record into edit mode and writes the
// field without posting; the record being inserted shows as the last row;
// moving to another row posts the pending one first (a refused post keeps
// the grid on it). One column per visible field, titled by its label.
#include "platform/dataset/TDataLink.h"
#include "platform/base/Variant.h"

#include <QAbstractTableModel>
#include <functional>

class TDataSet;
class TField;

class TModeloEdicaoLRF : public QAbstractTableModel, private TDataLink {
    Q_OBJECT
public:
    explicit TModeloEdicaoLRF(TDataSet* dataSet = nullptr, QObject* parent = nullptr);
    ~TModeloEdicaoLRF() override;

    TDataSet* dataSet() const { return m_dataSet; }
    void setDataSet(TDataSet* dataSet);
    TField* fieldAt(int column) const;
    // The row of the current record (the insert row while inserting); -1 when none.
    int linhaAtual() const;
    // Makes `row` the current record, posting a pending change of another
    // row first; false when the post was refused (the error is signalled
    // unless it was a silent stop).
    bool vaiPara(int row);
    // The text a cell shows; the field's display text when not set.
    std::function<QString(const TField&, const Variant&)> textoExibido;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // The current record moved to this row.
    void atualMudou(int row);
    // A value or a post was refused, with the reason.
    void erro(const QString& mensagem);

private:
    // TDataLink
    void dataSetChanged() override { recarrega(); }
    void fieldsChanged() override { recarrega(); }
    void recordInserted(int) override { recarrega(); }
    void recordRemoved(int) override { recarrega(); }
    void recordChanged(int row) override;
    void scrolled(int row) override;
    void stateChanged(TDataSetState state) override;
    void fieldChanged(TField& field) override;
    void dataSetDestroyed() override;

    void recarrega();
    void linhaMudou(int row);
    bool emEdicao(int row) const;
    bool falhou(const std::exception_ptr& e);

    TDataSet* m_dataSet = nullptr;
    std::vector<TField*> m_colunas;
    int m_linhas = 0;
};
