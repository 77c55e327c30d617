#include "platform/widgets/ImagemJanela.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

QImage ImagemComTitulo(QWidget& janela)
{
    const QPixmap corpo = janela.grab();
    const int barra = 30;
    QImage imagem(corpo.width(), corpo.height() + barra, QImage::Format_RGB32);
    imagem.fill(QColor(0x23, 0x48, 0x6B));
    QPainter p(&imagem);
    p.setPen(Qt::white);
    QFont fonte = janela.font();
    fonte.setBold(true);
    p.setFont(fonte);
    p.drawText(QRect(10, 0, corpo.width() - 20, barra), Qt::AlignVCenter | Qt::AlignLeft, janela.windowTitle());
    p.drawPixmap(0, barra, corpo);
    p.end();
    return imagem;
}
