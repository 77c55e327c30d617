#pragma once
// The grid look of the pickers over a dataset model: rows in two alternating
// colours, black text, a light-gold selection, and rows a picker marks as
// invalid in red.
#include <QIdentityProxyModel>
#include <functional>

class QTableView;
class TDataSet;

class TModeloGradePesquisa : public QIdentityProxyModel {
public:
    explicit TModeloGradePesquisa(TDataSet* dataSet, QObject* parent = nullptr);

    // Rows drawn in red; none when empty.
    void DefineLinhaInvalida(std::function<bool(int linha)> invalida) { m_invalida = std::move(invalida); }
    // The dataset field shown in a column.
    QString CampoDaColuna(int coluna) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Puts a model of this kind on the grid, with the pickers' selection
    // colours; the grid's current row and the dataset's cursor follow each other.
    static TModeloGradePesquisa* Instala(QTableView* grade, TDataSet* dataSet);

private:
    std::function<bool(int)> m_invalida;
    TDataSet* m_dataSet;
    bool m_sincronizando = false;
    int m_coluna = 0; // the grid's current column, kept across reopens
};
