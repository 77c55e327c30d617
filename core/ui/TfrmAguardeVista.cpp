#include "core/ui/TfrmAguardeVista.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

TfrmAguardeVista* frmAguardeVista = nullptr;

TfrmAguardeVista::TfrmAguardeVista(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAguardeVista"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xC0, 0xDC, 0xC0));
    setPalette(p);
    setFixedSize(320, 110);
    auto* raiz = new QVBoxLayout(this);
    lblAguarde = new QLabel(QStringLiteral("Aguarde..."), this);
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    lblAguarde->setAlignment(Qt::AlignCenter);
    QFont f = lblAguarde->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    lblAguarde->setFont(f);
    lblMensagem = new QLabel(QStringLiteral("..."), this);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem->setAlignment(Qt::AlignCenter);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setVisible(false);
    raiz->addWidget(lblAguarde);
    raiz->addWidget(lblMensagem);
    raiz->addWidget(ProgressBar);
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        const QRect area = tela->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    frmAguardeVista = this;
}

TfrmAguardeVista::~TfrmAguardeVista()
{
    if (m_cursor)
        QApplication::restoreOverrideCursor();
    if (frmAguardeVista == this)
        frmAguardeVista = nullptr;
}

void TfrmAguardeVista::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (Tag == 99) {
        ProgressBar->setVisible(ProgressBar->maximum() > 1);
        lblAguarde->setText(QStringLiteral("Aguarde..."));
    } else {
        ProgressBar->setVisible(false);
    }
    if (!m_cursor) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        m_cursor = true;
    }
}

void TfrmAguardeVista::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    if (m_cursor) {
        QApplication::restoreOverrideCursor();
        m_cursor = false;
    }
}

void TfrmAguardeVista::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    // As a child of the main window's work area it goes with its sub-window.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->deleteLater();
}

void TfrmAguardeVista::keyPressEvent(QKeyEvent* e) { e->accept(); }
