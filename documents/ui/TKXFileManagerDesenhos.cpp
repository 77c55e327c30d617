#include "documents/ui/TKXFileManagerDesenhos.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace TKXFileManagerDesenhos_ {

QPixmap vazio(int w, int h)
{
    QPixmap p(w, h);
    p.fill(Qt::transparent);
    return p;
}

void antialias(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

QPen traco(const QColor& cor, qreal largura)
{
    QPen pen(cor, largura);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The page outline of a document in a square of side s at (x, y).
QPainterPath pagina(qreal x, qreal y, qreal s)
{
    const qreal w = s * 0.74, dobra = s * 0.24;
    const qreal l = x + (s - w) / 2, t = y + s * 0.04, b = y + s * 0.96;
    QPainterPath path;
    path.moveTo(l, t);
    path.lineTo(l + w - dobra, t);
    path.lineTo(l + w, t + dobra);
    path.lineTo(l + w, b);
    path.lineTo(l, b);
    path.closeSubpath();
    return path;
}

void dobraDaPagina(QPainter& p, qreal x, qreal y, qreal s, const QColor& cor)
{
    const qreal w = s * 0.74, dobra = s * 0.24;
    const qreal l = x + (s - w) / 2, t = y + s * 0.04;
    QPainterPath path;
    path.moveTo(l + w - dobra, t);
    path.lineTo(l + w - dobra, t + dobra);
    path.lineTo(l + w, t + dobra);
    path.closeSubpath();
    p.fillPath(path, cor);
}

} // namespace TKXFileManagerDesenhos_

QPixmap TKXFileManagerDesenhos::SetaVoltar(int Tamanho)
{
    using namespace TKXFileManagerDesenhos_;
    QPixmap px = vazio(Tamanho, Tamanho);
    QPainter p(&px);
    antialias(p);
    const qreal s = Tamanho;
    p.setPen(traco(QColor(60, 60, 60), qMax(1.5, s / 10)));
    p.drawLine(QPointF(s * 0.2, s / 2), QPointF(s * 0.8, s / 2));
    p.drawLine(QPointF(s * 0.2, s / 2), QPointF(s * 0.45, s * 0.25));
    p.drawLine(QPointF(s * 0.2, s / 2), QPointF(s * 0.45, s * 0.75));
    return px;
}

QPixmap TKXFileManagerDesenhos::Fechar(int Tamanho)
{
    using namespace TKXFileManagerDesenhos_;
    QPixmap px = vazio(Tamanho, Tamanho);
    QPainter p(&px);
    antialias(p);
    const qreal s = Tamanho;
    p.setPen(traco(QColor(60, 60, 60), qMax(1.5, s / 10)));
    p.drawLine(QPointF(s * 0.25, s * 0.25), QPointF(s * 0.75, s * 0.75));
    p.drawLine(QPointF(s * 0.75, s * 0.25), QPointF(s * 0.25, s * 0.75));
    return px;
}

QPixmap TKXFileManagerDesenhos::Excluir(int Tamanho)
{
    using namespace TKXFileManagerDesenhos_;
    QPixmap px = vazio(Tamanho, Tamanho);
    QPainter p(&px);
    antialias(p);
    const qreal s = Tamanho;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 69, 65));
    p.drawEllipse(QRectF(0.5, 0.5, s - 1, s - 1));
    p.setPen(traco(Qt::white, qMax(1.5, s / 8)));
    p.drawLine(QPointF(s * 0.32, s * 0.32), QPointF(s * 0.68, s * 0.68));
    p.drawLine(QPointF(s * 0.68, s * 0.32), QPointF(s * 0.32, s * 0.68));
    return px;
}

QPixmap TKXFileManagerDesenhos::Lapis(int Tamanho)
{
    using namespace TKXFileManagerDesenhos_;
    QPixmap px = vazio(Tamanho, Tamanho);
    QPainter p(&px);
    antialias(p);
    const qreal s = Tamanho;
    p.translate(s / 2, s / 2);
    p.rotate(45);
    const qreal w = s * 0.26, c = s * 0.9;
    // Body, tip and eraser along the diagonal.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(242, 169, 0));
    p.drawRect(QRectF(-w / 2, -c / 2 + w, w, c * 0.62));
    p.setBrush(QColor(214, 69, 65));
    p.drawRect(QRectF(-w / 2, -c / 2, w, w * 0.9));
    QPainterPath ponta;
    ponta.moveTo(-w / 2, -c / 2 + w + c * 0.62);
    ponta.lineTo(w / 2, -c / 2 + w + c * 0.62);
    ponta.lineTo(0, c / 2);
    ponta.closeSubpath();
    p.fillPath(ponta, QColor(90, 90, 90));
    return px;
}

QPixmap TKXFileManagerDesenhos::Pasta(int Tamanho)
{
    using namespace TKXFileManagerDesenhos_;
    QPixmap px = vazio(Tamanho, Tamanho);
    QPainter p(&px);
    antialias(p);
    const qreal s = Tamanho;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 170, 40));
    QPainterPath aba;
    aba.addRoundedRect(QRectF(s * 0.06, s * 0.18, s * 0.4, s * 0.2), s * 0.05, s * 0.05);
    p.drawPath(aba);
    p.drawRoundedRect(QRectF(s * 0.06, s * 0.26, s * 0.88, s * 0.58), s * 0.06, s * 0.06);
    p.setBrush(QColor(250, 200, 70));
    p.drawRoundedRect(QRectF(s * 0.06, s * 0.36, s * 0.88, s * 0.48), s * 0.06, s * 0.06);
    return px;
}

QPixmap TKXFileManagerDesenhos::Logo(int Tamanho)
{
    using namespace TKXFileManagerDesenhos_;
    QPixmap px = vazio(Tamanho, Tamanho);
    QPainter p(&px);
    antialias(p);
    const qreal s = Tamanho;
    p.setPen(traco(Qt::white, qMax(1.5, s / 16)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pagina(0, 0, s));
    for (int i = 0; i < 3; ++i) {
        const qreal y = s * (0.45 + 0.15 * i);
        p.drawLine(QPointF(s * 0.3, y), QPointF(s * 0.7, y));
    }
    return px;
}

QPixmap TKXFileManagerDesenhos::ArrasteSolte()
{
    using namespace TKXFileManagerDesenhos_;
    const int h = 36;
    QFont fonte;
    fonte.setPixelSize(13);
    const QString texto = QStringLiteral("Arraste e solte os arquivos");
    const int wTexto = QFontMetrics(fonte).horizontalAdvance(texto);
    QPixmap px = vazio(h + 8 + wTexto + 2, h);
    QPainter p(&px);
    antialias(p);
    const QColor cinza(140, 140, 140);
    p.setPen(traco(cinza, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(pagina(0, 0, h));
    p.setPen(traco(QColor(46, 139, 87), 2.5));
    p.drawLine(QPointF(h * 0.5, h * 0.42), QPointF(h * 0.5, h * 0.78));
    p.drawLine(QPointF(h * 0.32, h * 0.6), QPointF(h * 0.68, h * 0.6));
    p.setFont(fonte);
    p.setPen(cinza);
    p.drawText(QRect(h + 8, 0, wTexto + 2, h), Qt::AlignVCenter | Qt::AlignLeft, texto);
    return px;
}

QPixmap TKXFileManagerDesenhos::Documento(int Tamanho, const QColor& Cor, const QString& Texto)
{
    using namespace TKXFileManagerDesenhos_;
    QPixmap px = vazio(Tamanho, Tamanho);
    QPainter p(&px);
    antialias(p);
    const qreal s = Tamanho;
    const QPainterPath contorno = pagina(0, 0, s);
    p.fillPath(contorno, Qt::white);
    p.setPen(QPen(Cor.darker(130), qMax(1.0, s / 24)));
    p.drawPath(contorno);
    dobraDaPagina(p, 0, 0, s, Cor.lighter(150));
    // The band sticks out to the left of the page, the text on it.
    const QRectF faixa(s * 0.04, s * 0.5, s * 0.8, s * 0.32);
    p.setPen(Qt::NoPen);
    p.setBrush(Cor);
    p.drawRoundedRect(faixa, s * 0.04, s * 0.04);
    QFont fonte;
    fonte.setBold(true);
    fonte.setPixelSize(qMax(5, int(faixa.height() * 0.8)));
    const qreal largura = QFontMetricsF(fonte).horizontalAdvance(Texto);
    if (largura > faixa.width() * 0.92)
        fonte.setPixelSize(qMax(4, int(fonte.pixelSize() * faixa.width() * 0.92 / largura)));
    p.setFont(fonte);
    p.setPen(Qt::white);
    p.drawText(faixa, Qt::AlignCenter, Texto);
    return px;
}
