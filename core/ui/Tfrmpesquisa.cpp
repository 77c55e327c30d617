#include "core/ui/Tfrmpesquisa.h"

#include "core/ui/TModeloGradePesquisa.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

Tfrmpesquisa::Tfrmpesquisa(QWidget* parent, TFDConnection* conexao) : QDialog(parent), TPesquisaDados(conexao)
{
    setObjectName(QStringLiteral("frmpesquisa"));
    resize(640, 480);
    auto* raiz = new QVBoxLayout(this);
    PnTitulo = new QLabel(Titulo, this);
    PnTitulo->setObjectName(QStringLiteral("PnTitulo"));
    raiz->addWidget(PnTitulo);

    auto* busca = new QGridLayout;
    busca->addWidget(new QLabel(QStringLiteral("Código"), this), 0, 0);
    busca->addWidget(
        new QLabel(QStringLiteral("Descrição (Pesquisa avançada digite ponto e virgula antes da palavra\";\")"), this), 0,
        1);
    edCodigo = new QLineEdit(this);
    edCodigo->setObjectName(QStringLiteral("edCodigo"));
    edNome = new QLineEdit(this);
    edNome->setObjectName(QStringLiteral("edNome"));
    edNome->setToolTip(QStringLiteral("Para pesquisar a palavra em qualquer lugar do texto \r\ndigite  a tecla \";\" "
                                      "(ponto e virgula) antes da palavra a ser pesquisada."));
    btnPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), this);
    btnPesquisar->setAutoDefault(false);
    busca->addWidget(edCodigo, 1, 0);
    busca->addWidget(edNome, 1, 1);
    busca->addWidget(btnPesquisar, 1, 2);
    busca->setColumnStretch(1, 1);
    raiz->addLayout(busca);

    Grade = new QTableView(this);
    Grade->setObjectName(QStringLiteral("Grade"));
    m_modelo = TModeloGradePesquisa::Instala(Grade, &query1);
    m_modelo->DefineLinhaInvalida([this](int linha) { return LinhaInvalida(linha); });
    Grade->horizontalHeader()->setStretchLastSection(true);
    Grade->installEventFilter(this);
    raiz->addWidget(Grade, 1);

    auto* rodape = new QHBoxLayout;
    chkSomenteValidos = new QCheckBox(QStringLiteral("Somente Válidos"), this);
    chkSomenteValidos->setObjectName(QStringLiteral("chkSomenteValidos"));
    chkSomenteValidos->setVisible(false);
    btnConfirmar = new QPushButton(QStringLiteral("&Confirmar"), this);
    btnCancelar = new QPushButton(QStringLiteral("Cancela&r"), this);
    btnConfirmar->setAutoDefault(false);
    btnCancelar->setAutoDefault(false);
    rodape->addWidget(chkSomenteValidos);
    rodape->addStretch(1);
    rodape->addWidget(btnConfirmar);
    rodape->addWidget(btnCancelar);
    raiz->addLayout(rodape);

    connect(btnConfirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnPesquisar, &QPushButton::clicked, this, [this] { pesquisa(); });
    connect(edNome, &QLineEdit::returnPressed, this, [this] { pesquisa(); });
    // Leaving the code edit searches for what was typed there.
    connect(edCodigo, &QLineEdit::editingFinished, this, [this] {
        if (edCodigo->isModified())
            pesquisa();
    });
    connect(chkSomenteValidos, &QCheckBox::toggled, this, [this](bool marcado) {
        DefineSomenteValidos(marcado);
        sincroniza();
    });
    connect(Grade, &QTableView::doubleClicked, this, [this] { confirmaPelaGrade(); });
    connect(Grade->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        btnConfirmar->setEnabled(PodeConfirmar());
    });
}

void Tfrmpesquisa::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    AoMostrar();
    sincroniza();
}

void Tfrmpesquisa::done(int r)
{
    QDialog::done(r);
    AoFechar();
    edNome->clear();
    PnTitulo->setText(Titulo);
}

bool Tfrmpesquisa::eventFilter(QObject* o, QEvent* e)
{
    if (o == Grade && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            confirmaPelaGrade();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void Tfrmpesquisa::pesquisa()
{
    edCodigo->setModified(false);
    Pesquisar(edCodigo->text(), edNome->text());
    sincroniza();
    Grade->setFocus();
}

void Tfrmpesquisa::confirmaPelaGrade()
{
    if (ConfirmaPelaGrade())
        accept();
}

void Tfrmpesquisa::sincroniza()
{
    PnTitulo->setText(Titulo);
    {
        const QSignalBlocker bloqueio(chkSomenteValidos);
        chkSomenteValidos->setChecked(SomenteValidos());
    }
    chkSomenteValidos->setVisible(SomenteValidosVisivel());
    btnConfirmar->setEnabled(PodeConfirmar());
    Grade->setColumnHidden(0, OcultaPrimeiraColuna());
    Grade->viewport()->update();
}
