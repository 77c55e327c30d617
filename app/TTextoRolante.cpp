#include "app/TTextoRolante.h"

#include <QFontMetrics>
#include <QPainter>

TTextoRolante::TTextoRolante(const QString& texto, int atrasoMs, QWidget* parent)
    : QWidget(parent), m_texto(texto)
{
    connect(&m_timer, &QTimer::timeout, this, &TTextoRolante::passo);
    m_timer.start(atrasoMs);
}

QSize TTextoRolante::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(m_texto) + 20, fontMetrics().height() + 4};
}

void TTextoRolante::passo()
{
    if (!isVisible())
        return;
    const int largura = fontMetrics().horizontalAdvance(m_texto);
    m_deslocamento = (m_deslocamento + 1) % (width() + largura + 1);
    update();
}

void TTextoRolante::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QColor(0x1F, 0x3F, 0x6F));
    const int x = width() - m_deslocamento;
    p.drawText(QRect(x, 0, fontMetrics().horizontalAdvance(m_texto) + 2, height()), Qt::AlignVCenter, m_texto);
}
