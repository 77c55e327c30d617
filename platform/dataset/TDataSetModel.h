#pragma once
// A table model over a dataset for grids: one column per visible field with
// its DisplayLabel as header, the fields' regional display texts, and rows in
// the dataset's current order and filter. It follows the dataset's changes
// (scrolling, posts, deletions, filter and index changes) through a data link.
// Editing, when allowed, goes through Edit / Post of the dataset.
#include "platform/dataset/TDataLink.h"

#include <QAbstractTableModel>
#include <exception>
#include <vector>

class TDataSet;
class TField;

class TDataSetModel : public QAbstractTableModel, private TDataLink {
    Q_OBJECT
public:
    explicit TDataSetModel(TDataSet* dataSet = nullptr, QObject* parent = nullptr);
    ~TDataSetModel() override;

    TDataSet* dataSet() const { return m_dataSet; }
    void setDataSet(TDataSet* dataSet);
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable) { m_editable = editable; }
    TField* fieldAt(int column) const;
    // The dataset's current record as a row (-1 when none).
    int currentRow() const { return m_currentRow; }
    // The message of the last edit that the dataset refused; a value of no
    // value of its field's type names the grid line (TextoNaLinha).
    const QString& lastError() const { return m_lastError; }
    // "Linha 3: " and the text: where in a grid or a file a value was refused.
    static QString TextoNaLinha(int linha, const QString& texto);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void currentRowChanged(int row);

protected:
    // The fields shown as columns, in order (a null entry shows an empty
    // column); by default the dataset's visible fields.
    virtual std::vector<TField*> columnFields() const;
    // Writes a typed text into the field of the column (the dataset in edit
    // state); by default setAsString.
    virtual void writeText(int column, TField& field, const QString& text);
    // An edit the dataset refused, after the record went back as it was.
    virtual void editRefused(std::exception_ptr error) {}
    // The columns and rows read again (a model reset).
    void refresh();

    // TDataLink
    void dataSetChanged() override;
    void fieldsChanged() override;
    void recordAboutToBeInserted(int row) override;
    void recordInserted(int row) override;
    void recordAboutToBeRemoved(int row) override;
    void recordRemoved(int row) override;
    void recordChanged(int row) override;
    void scrolled(int row) override;
    void dataSetDestroyed() override;

private:
    void reload();

    TDataSet* m_dataSet = nullptr;
    std::vector<TField*> m_columns;
    int m_rows = 0;
    int m_currentRow = -1;
    bool m_editable = false;
    QString m_lastError;
};
