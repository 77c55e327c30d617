#include "registrations/ui/TFrmPesqVeiculo.h"

#include "core/ui/TAplicacao.h"
#include "registrations/TdmPesqVeiculo.h"
#include "registrations/ui/TGradeCadastro.h"
#include "registrations/ui/TModeloGradeCadastro.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace TFrmPesqVeiculo_ {

TColunaGrade coluna(const char* campo, const char* titulo, int largura)
{
    TColunaGrade c;
    c.Campo = QLatin1String(campo);
    c.Titulo = QString::fromUtf8(titulo);
    c.Largura = largura;
    return c;
}

} // namespace TFrmPesqVeiculo_

TFrmPesqVeiculo::TFrmPesqVeiculo(QWidget* parent) : QDialog(parent)
{
    using namespace TFrmPesqVeiculo_;
    setObjectName(QStringLiteral("FrmPesqVeiculo"));
    setWindowTitle(QStringLiteral("Pesquisa Veículos"));
    resize(560, 420);
    auto* raiz = new QVBoxLayout(this);
    auto* filtros = new QGridLayout;
    edtPlaca = new QLineEdit(this);
    edtPlaca->setObjectName(QStringLiteral("edtPlaca"));
    edtModelo = new QLineEdit(this);
    edtModelo->setObjectName(QStringLiteral("edtModelo"));
    btnPesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnPesquisar->setAutoDefault(false);
    filtros->addWidget(new QLabel(QStringLiteral("Placa"), this), 0, 0);
    filtros->addWidget(new QLabel(QStringLiteral("Modelo"), this), 0, 1);
    filtros->addWidget(edtPlaca, 1, 0);
    filtros->addWidget(edtModelo, 1, 1);
    filtros->addWidget(btnPesquisar, 1, 2);
    filtros->setColumnStretch(1, 1);
    raiz->addLayout(filtros);

    grdVeiculo = new TGradeCadastro(this);
    grdVeiculo->setObjectName(QStringLiteral("grdVeiculo"));
    grdVeiculo->DefineColunas({coluna("PLACA", "Placa", 90), coluna("MODELO", "Modelo", 380)});
    grdVeiculo->Modelo()->DefineCoresZebra(QColor(234, 244, 234), palette().color(QPalette::Base),
                                           QColor(255, 204, 102));
    grdVeiculo->DefineZebrado(true);
    grdVeiculo->setSelectionBehavior(QAbstractItemView::SelectRows);
    raiz->addWidget(grdVeiculo, 1);

    auto* botoes = new QHBoxLayout;
    btnConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnSair = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    for (QPushButton* b : {btnConfirmar, btnSair})
        b->setAutoDefault(false);
    botoes->addStretch(1);
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnSair);
    raiz->addLayout(botoes);

    // Upper case as it is typed, the cursor kept.
    connect(edtPlaca, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString maiusculo = t.toUpper();
        if (maiusculo == t)
            return;
        const int pos = edtPlaca->cursorPosition();
        edtPlaca->setText(maiusculo);
        edtPlaca->setCursorPosition(pos);
    });
    for (QLineEdit* e : {edtPlaca, edtModelo})
        e->installEventFilter(this);
    connect(btnPesquisar, &QPushButton::clicked, this, [this] {
        TAplicacao::Entrega(
            [this] {
                pesquisar();
                return true;
            },
            this);
    });
    connect(btnConfirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdVeiculo, &QAbstractItemView::doubleClicked, this, [this] { confirma(); });

    m_dm = std::make_unique<TdmPesqVeiculo>();
    grdVeiculo->DefineDataSet(&m_dm->cdsVeiculo);
}

TFrmPesqVeiculo::~TFrmPesqVeiculo()
{
    grdVeiculo->DefineDataSet(nullptr);
}

void TFrmPesqVeiculo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (const QScreen* tela = screen())
        move(tela->availableGeometry().center() - rect().center());
    TAplicacao::Entrega(
        [this] {
            m_dm->iniciaForm();
            return true;
        },
        this);
}

void TFrmPesqVeiculo::pesquisar()
{
    m_dm->pesquisar(edtPlaca->text(), edtModelo->text());
}

void TFrmPesqVeiculo::confirma()
{
    // An empty list has nothing to confirm.
    if (!m_dm->cdsVeiculo.Active() || m_dm->cdsVeiculo.IsEmpty())
        return;
    btnConfirmar->click();
}

QString TFrmPesqVeiculo::PlacaEscolhida() const
{
    const TClientDataSet& c = m_dm->cdsVeiculo;
    if (!c.Active() || c.IsEmpty())
        return {};
    return c.FieldByName(QStringLiteral("PLACA")).AsString();
}

bool TFrmPesqVeiculo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == edtPlaca || watched == edtModelo)) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            btnPesquisar->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TFrmPesqVeiculo::Escolher(QWidget* pai, QString& placa)
{
    TFrmPesqVeiculo janela(pai);
    if (janela.exec() != QDialog::Accepted)
        return false;
    const QString escolhida = janela.PlacaEscolhida();
    if (escolhida.isEmpty())
        return false;
    placa = escolhida;
    return true;
}
