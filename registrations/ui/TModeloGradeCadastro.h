#pragma once
// The table model of a registration grid: the declared columns of a client
// dataset, in their order and with their titles, rows in the dataset's
// current order and filter. Editable columns are coloured money green and
// take typing (Edit, the column's text rule, Post); the others are read
// only, optionally on alternating record colours. It follows the dataset's
// changes through a data link.
#include "platform/dataset/TDataLink.h"
#include "registrations/ui/TColunaGrade.h"

#include <QAbstractTableModel>
#include <QColor>
#include <exception>
#include <vector>

class TClientDataSet;
class TField;

class TModeloGradeCadastro : public QAbstractTableModel, private TDataLink {
    Q_OBJECT
public:
    explicit TModeloGradeCadastro(QObject* parent = nullptr);
    ~TModeloGradeCadastro() override;

    // Editable columns.
    static QColor CorEditavel();
    // Read-only columns of odd and even records, and their selected cell.
    static QColor CorImpar() { return QColor(0xEF, 0xEF, 0xE6); }
    static QColor CorPar() { return QColor(0xF7, 0xF7, 0xEF); }
    static QColor CorSelecionada() { return QColor(0xF7, 0xDE, 0x9C); }

    void DefineColunas(std::vector<TColunaGrade> colunas);
    const std::vector<TColunaGrade>& Colunas() const { return m_colunas; }
    const TColunaGrade* Coluna(int coluna) const;
    // The column of a field (any letter case); -1 when not shown.
    int ColunaDe(const QString& campo) const;

    TClientDataSet* DataSet() const { return m_dataSet; }
    void DefineDataSet(TClientDataSet* dataSet);
    TField* Campo(int coluna) const;

    // Read-only columns on alternating record colours.
    bool Zebrado() const { return m_zebrado; }
    void DefineZebrado(bool v);

    // The error of the last edit the dataset refused (null after a good one).
    std::exception_ptr UltimoErro() const { return m_ultimoErro; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // The dataset's cursor moved to `row` (-1: none).
    void linhaAtualMudou(int row);
    // A typed value the dataset refused; the record is back as it was.
    void edicaoRecusada();

private:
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

    void recarrega();
    void reinicia();

    TClientDataSet* m_dataSet = nullptr;
    std::vector<TColunaGrade> m_colunas;
    std::vector<TField*> m_campos; // per column; null when the dataset lacks the field
    int m_linhas = 0;
    bool m_zebrado = false;
    std::exception_ptr m_ultimoErro;
};
