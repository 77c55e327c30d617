#include "documents/ui/TFrmAguardeKXFileManager.h"

#include "documents/ui/TKXFileManagerDesenhos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TFrmAguardeKXFileManager::TFrmAguardeKXFileManager(QWidget* Dono)
    : QWidget(Dono, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FrmAguardeKXFileManager"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    setWindowOpacity(150 / 255.0);

    pnlCentro = new QWidget(this);
    pnlCentro->setObjectName(QStringLiteral("pnlCentro"));
    pnlCentro->setFixedSize(325, 90);
    auto* linha = new QHBoxLayout(pnlCentro);
    linha->setContentsMargins(10, 10, 10, 10);
    linha->setSpacing(12);
    imgLogo = new QLabel(pnlCentro);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(TKXFileManagerDesenhos::Logo(64));
    imgLogo->setFixedSize(64, 64);
    auto* textos = new QVBoxLayout;
    textos->setSpacing(2);
    lblTitulo = new QLabel(QStringLiteral("Aguarde"), pnlCentro);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont f = lblTitulo->font();
    f.setPixelSize(20);
    f.setBold(true);
    lblTitulo->setFont(f);
    lblMensagem = new QLabel(MensagemPadrao(), pnlCentro);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem->setTextFormat(Qt::PlainText);
    lblMensagem->setWordWrap(true);
    lblMensagem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    textos->addWidget(lblTitulo);
    textos->addWidget(lblMensagem, 1);
    linha->addWidget(imgLogo, 0, Qt::AlignVCenter);
    linha->addLayout(textos, 1);
}

void TFrmAguardeKXFileManager::showEvent(QShowEvent* e)
{
    if (QWidget* dono = parentWidget())
        setGeometry(dono->window()->geometry());
    QWidget::showEvent(e);
}

void TFrmAguardeKXFileManager::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    centraliza();
}

void TFrmAguardeKXFileManager::centraliza()
{
    pnlCentro->move((width() - pnlCentro->width()) / 2, (height() - pnlCentro->height()) / 2);
}
