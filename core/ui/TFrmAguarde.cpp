#include "core/ui/TFrmAguarde.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

TFrmAguarde::TFrmAguarde(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmAguarde"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(360, 90);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 12, 0, 12);
    lblTitulo = new QLabel(QStringLiteral("Aguarde..."), this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setStyleSheet(QStringLiteral("color: white; font-weight: bold; padding-left: 8px;"));
    raiz->addWidget(lblTitulo);
    progresso = new QProgressBar(this);
    progresso->setObjectName(QStringLiteral("progresso"));
    progresso->setTextVisible(false);
    progresso->setStyleSheet(QStringLiteral("QProgressBar { background: black; border: 1px solid black; margin: 0 8px; }"
                                            "QProgressBar::chunk { background: lime; width: 8px; margin: 1px; }"));
    raiz->addWidget(progresso);
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        const QRect area = tela->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

TFrmAguarde::~TFrmAguarde()
{
    if (m_cursor)
        QApplication::restoreOverrideCursor();
}

void TFrmAguarde::Mostra(const QString& Titulo)
{
    lblTitulo->setFixedWidth(width());
    lblTitulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblTitulo->setText(Titulo);
    show();
    raise();
    repaint();
}

void TFrmAguarde::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!m_cursor) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        m_cursor = true;
    }
}

void TFrmAguarde::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    if (m_cursor) {
        QApplication::restoreOverrideCursor();
        m_cursor = false;
    }
}

void TFrmAguarde::paintEvent(QPaintEvent*)
{
    // The background drawn over the whole window.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30, 230));
    p.drawRoundedRect(rect(), 8, 8);
}
