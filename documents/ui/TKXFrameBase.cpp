#include "documents/ui/TKXFrameBase.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <atomic>

namespace TKXFrameBase_ {

int proximoNumero()
{
    static std::atomic<int> numero{0};
    return ++numero;
}

} // namespace TKXFrameBase_

TKXFrameBase::TKXFrameBase(const QString& Prefixo, QWidget* parent) : QFrame(parent)
{
    setObjectName(Prefixo + QString::number(TKXFrameBase_::proximoNumero()));
    setAutoFillBackground(true);
    pinta(Qt::white);
}

void TKXFrameBase::pinta(const QColor& cor)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, cor);
    setPalette(p);
}

void TKXFrameBase::enterEvent(QEnterEvent* e)
{
    QFrame::enterEvent(e);
    pinta(CorDestaque());
}

void TKXFrameBase::leaveEvent(QEvent* e)
{
    QFrame::leaveEvent(e);
    pinta(Qt::white);
}

void TKXFrameBase::mousePressEvent(QMouseEvent* e)
{
    m_pressionado = e->button() == Qt::LeftButton;
    e->accept();
}

void TKXFrameBase::mouseReleaseEvent(QMouseEvent* e)
{
    const bool clique = m_pressionado && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_pressionado = false;
    e->accept();
    if (clique)
        Clique();
}

void TKXFrameBase::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    QPainter p(this);
    p.setPen(QColor(232, 232, 232));
    p.drawLine(0, height() - 1, width(), height() - 1);
}
