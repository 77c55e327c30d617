#include "documents/ui/TFrmInput.h"

#include "controls/ui/TBlockUI.h"
#include "controls/DialogKit.h"
#include "controls/ui/DialogKitJanelas.h"
#include "platform/ui/IDialogService.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TFrmInput::TFrmInput(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("FrmInput"));
    // Dialog border without caption buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Informações do Arquivo"));
    setFixedSize(383, 86);

    lblDescricao = new QLabel(QStringLiteral("Descrição"), this);
    lblDescricao->setObjectName(QStringLiteral("lblDescricao"));
    edtDescricao = new QLineEdit(this);
    edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
    lblDescricao->setBuddy(edtDescricao);
    edtDescricao->installEventFilter(this);
    btnSalvar = new QPushButton(QStringLiteral("Salvar"), this);
    btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    // Enter in the edit box moves on; on a button it presses that button.
    for (QPushButton* b : {btnSalvar, btnCancelar}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(btnSalvar, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { done(mrCancel); });

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 6, 8, 6);
    raiz->setSpacing(4);
    raiz->addWidget(lblDescricao);
    raiz->addWidget(edtDescricao);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnCancelar);
    raiz->addLayout(botoes);

    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        const QRect area = tela->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void TFrmInput::showEvent(QShowEvent* e)
{
    TForm::showEvent(e);
    if (!FBlockUI && DialogKit::MainForm() && DialogKit::MainForm() != this)
        FBlockUI = TBlockUI::New();
    edtDescricao->setFocus(Qt::OtherFocusReason);
}

void TFrmInput::hideEvent(QHideEvent* e)
{
    FBlockUI.reset();
    TForm::hideEvent(e);
}

bool TFrmInput::eventFilter(QObject* o, QEvent* e)
{
    if (o == edtDescricao && e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return TForm::eventFilter(o, e);
}
