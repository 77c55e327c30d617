#pragma once
// The table model of a registration grid: the declared columns of a client
// dataset, in their order and with their titles, rows in the dataset's
// current order and filter. Editable columns are coloured money green and
// take typing (Edit, the column's text rule, Post); the others are read
// only, optionally on alternating record colours.
#include "platform/dataset/TDataSetModel.h"
#include "registrations/ui/TColunaGrade.h"

#include <QColor>
#include <exception>
#include <vector>

class TClientDataSet;
class TField;

class TModeloGradeCadastro : public TDataSetModel {
    Q_OBJECT
public:
    explicit TModeloGradeCadastro(QObject* parent = nullptr);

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

    TClientDataSet* DataSet() const;
    void DefineDataSet(TClientDataSet* dataSet);
    // Null when the dataset lacks the column's field.
    TField* Campo(int coluna) const { return fieldAt(coluna); }

    // Read-only columns on alternating record colours.
    bool Zebrado() const { return m_zebrado; }
    void DefineZebrado(bool v);
    // The striping's own colours, when a window has other ones.
    void DefineCoresZebra(const QColor& impar, const QColor& par, const QColor& selecionada);
    QColor CorImparAtual() const { return m_corImpar; }
    QColor CorParAtual() const { return m_corPar; }
    QColor CorSelecionadaAtual() const { return m_corSelecionada; }

    // The error of the last edit the dataset refused (null after a good one).
    std::exception_ptr UltimoErro() const { return m_ultimoErro; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // The dataset's cursor moved to `row` (-1: none), also to the row it was on.
    void linhaAtualMudou(int row);
    // A typed value the dataset refused; the record is back as it was.
    void edicaoRecusada();

protected:
    std::vector<TField*> columnFields() const override;
    void writeText(int column, TField& field, const QString& text) override;
    void editRefused(std::exception_ptr error) override;
    void scrolled(int row) override;

private:
    std::vector<TColunaGrade> m_colunas;
    bool m_zebrado = false;
    QColor m_corImpar = CorImpar();
    QColor m_corPar = CorPar();
    QColor m_corSelecionada = CorSelecionada();
    std::exception_ptr m_ultimoErro;
};
