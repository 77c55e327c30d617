#include "controls/ui/TFrmCheckDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TFrmCheckDialog::TFrmCheckDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Confirmação"));
    QFont f(QStringLiteral("Segoe UI"));
    f.setPixelSize(12);
    setFont(f);
    setFixedSize(484, 161);

    auto* content = new QWidget(this);
    content->setAutoFillBackground(true);
    QPalette pal = content->palette();
    pal.setColor(QPalette::Window, Qt::white);
    content->setPalette(pal);
    auto* image = new QLabel(content);
    image->setGeometry(10, 10, 64, 64);
    image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(64, 64));
    lblTexto = new QLabel(QStringLiteral("Texto"), content);
    lblTexto->setObjectName(QStringLiteral("lblTexto"));
    lblTexto->setGeometry(90, 10, 390, 64);
    lblTexto->setWordWrap(true);
    lblTexto->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cbxCiente = new QCheckBox(QStringLiteral("Declaro estar ciente dos termos e condições."), content);
    cbxCiente->setObjectName(QStringLiteral("cbxCiente"));
    cbxCiente->move(10, 88);
    cbxCiente->adjustSize();

    auto* footer = new QWidget(this);
    footer->setFixedHeight(41);
    btnConfirmar = new QPushButton(QStringLiteral("Confirmar"), footer);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnConfirmar->setFixedSize(75, 25);
    btnConfirmar->setEnabled(false);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), footer);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setFixedSize(75, 25);
    auto* buttons = new QHBoxLayout(footer);
    buttons->setContentsMargins(8, 8, 8, 8);
    buttons->addStretch(1);
    buttons->addWidget(btnConfirmar);
    buttons->addWidget(btnCancelar);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(content, 1);
    layout->addWidget(footer);

    connect(cbxCiente, &QCheckBox::toggled, btnConfirmar, &QPushButton::setEnabled);
    connect(btnConfirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}
