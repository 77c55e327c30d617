#include "lrf/ui/TDesenhoZebraLRF.h"

#include <QApplication>
#include <QPainter>

TDesenhoZebraLRF::TDesenhoZebraLRF(QObject* parent, std::function<int()> linhaAtual)
    : QStyledItemDelegate(parent), m_linhaAtual(std::move(linhaAtual))
{
}

void TDesenhoZebraLRF::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    const bool atual = (o.state & QStyle::State_Selected) || (m_linhaAtual && m_linhaAtual() == index.row());
    // Record numbers start at 1: the first row is odd.
    const QColor fundo = atual                   ? QColor(0xFF, 0xCC, 0x66)
                         : index.row() % 2 == 0 ? QColor(0xEA, 0xF4, 0xEA)
                                                : QApplication::palette().color(QPalette::Base);
    painter->fillRect(o.rect, fundo);
    painter->setPen(Qt::black);
    painter->drawText(o.rect.adjusted(3, 0, -3, 0), int(o.displayAlignment) | Qt::AlignVCenter, o.text);
}
