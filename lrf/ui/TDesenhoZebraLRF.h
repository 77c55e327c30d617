#pragma once
// Rows of the fiscal-responsibility grids: odd records on light green, even
// ones in the window colour, the current record's row on orange, black text.
#include <QStyledItemDelegate>
#include <functional>

class TDesenhoZebraLRF : public QStyledItemDelegate {
    Q_OBJECT
public:
    // `linhaAtual` gives the row of the dataset's current record (-1: none).
    TDesenhoZebraLRF(QObject* parent, std::function<int()> linhaAtual);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::function<int()> m_linhaAtual;
};
