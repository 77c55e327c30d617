#include "core/ui/TFrmPesquisaEmpresa.h"

#include "core/TDM.h"
#include "core/ui/TModeloGradePesquisa.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TFrmPesquisaEmpresa::TFrmPesquisaEmpresa(QWidget* parent, TFDConnection* conexao)
    : QDialog(parent), TPesquisaEmpresaDados(conexao)
{
    setObjectName(QStringLiteral("FrmPesquisaEmpresa"));
    resize(520, 420);
    auto* raiz = new QVBoxLayout(this);
    PnTitulo = new QLabel(Titulo(), this);
    PnTitulo->setObjectName(QStringLiteral("PnTitulo"));
    raiz->addWidget(PnTitulo);
    Grade = new QTableView(this);
    Grade->setObjectName(QStringLiteral("Grade"));
    m_modelo = TModeloGradePesquisa::Instala(Grade, &cdsLocEmpresa);
    Grade->horizontalHeader()->setStretchLastSection(true);
    Grade->installEventFilter(this);
    raiz->addWidget(Grade, 1);
    auto* botoes = new QHBoxLayout;
    btnConfirmar = new QPushButton(QStringLiteral("&Confirmar"), this);
    btnCancelar = new QPushButton(QStringLiteral("Cancela&r"), this);
    btnConfirmar->setAutoDefault(false);
    btnCancelar->setAutoDefault(false);
    botoes->addStretch(1);
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnCancelar);
    raiz->addLayout(botoes);

    connect(btnConfirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grade, &QTableView::doubleClicked, this, &QDialog::accept);
    connect(Grade->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int coluna) { OrdenaPor(m_modelo->CampoDaColuna(coluna)); });
}

void TFrmPesquisaEmpresa::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    setWindowTitle(Caption());
    AoMostrar();
    Grade->setFocus();
}

bool TFrmPesquisaEmpresa::eventFilter(QObject* o, QEvent* e)
{
    if (o == Grade && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            accept();
            return true;
        }
        const QString t = k->text();
        if (t.size() == 1 && t.at(0).isPrint() && !t.at(0).isSpace()) {
            VaiParaInicial(t.at(0));
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

bool TFrmPesquisaEmpresa::Escolher(QWidget* pai, QString& empresa, QString& nome)
{
    if (!DM)
        return false;
    TFrmPesquisaEmpresa janela(pai, &DM->Conexao);
    if (janela.exec() != QDialog::Accepted)
        return false;
    empresa = janela.cdsLocEmpresa.FieldByName(QStringLiteral("EMPRESA")).AsString();
    nome = janela.cdsLocEmpresa.FieldByName(QStringLiteral("NOME")).AsString();
    return true;
}

bool TFrmPesquisaEmpresa::MostraNome(const QString& codigo, QLabel* rotulo)
{
    if (codigo.trimmed().isEmpty()) {
        rotulo->clear();
        return true;
    }
    const QString nome = NomeEntidade(codigo);
    rotulo->setText(nome);
    return !nome.isEmpty();
}
