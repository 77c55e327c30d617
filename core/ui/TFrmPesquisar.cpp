#include "core/ui/TFrmPesquisar.h"

#include "core/TDM.h"
#include "core/ui/TModeloGradePesquisa.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TFrmPesquisar::TFrmPesquisar(QWidget* parent, TFDConnection* conexao) : QDialog(parent), TPesquisarDados(conexao)
{
    setObjectName(QStringLiteral("FrmPesquisar"));
    setWindowTitle(TDM::TituloModulo());
    resize(640, 480);
    auto* raiz = new QVBoxLayout(this);
    lblPesquisar = new QLabel(QStringLiteral("Pesquisar "), this);
    lblPesquisar->setObjectName(QStringLiteral("lblPesquisar"));
    lblDica = new QLabel(QStringLiteral("Digite abaixo para Filtrar... (Para pesquisar outras colunas basta clicar na "
                                        "coluna desejada e digitar)"),
                         this);
    edFiltro = new QLineEdit(this);
    edFiltro->setObjectName(QStringLiteral("edFiltro"));
    raiz->addWidget(lblPesquisar);
    raiz->addWidget(lblDica);
    raiz->addWidget(edFiltro);
    Grade = new QTableView(this);
    Grade->setObjectName(QStringLiteral("Grade"));
    m_modelo = TModeloGradePesquisa::Instala(Grade, &cdsPesquisa);
    Grade->horizontalHeader()->setStretchLastSection(true);
    raiz->addWidget(Grade, 1);
    auto* botoes = new QHBoxLayout;
    btnConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnConfirmar->setAutoDefault(false);
    btnCancelar->setAutoDefault(false);
    botoes->addStretch(1);
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnCancelar);
    raiz->addLayout(botoes);

    connect(btnConfirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grade, &QTableView::doubleClicked, this, &QDialog::accept);
    connect(edFiltro, &QLineEdit::textChanged, this, [this](const QString& texto) { Filtra(texto); });
    // The user's choice of column: a click, or moving to another column. A
    // reopened or refiltered list keeps the column chosen.
    connect(Grade, &QTableView::pressed, this, [this](const QModelIndex& i) { escolheColuna(i.column()); });
    connect(Grade->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& atual, const QModelIndex& anterior) {
                if (atual.isValid() && anterior.isValid() && atual.column() != anterior.column())
                    escolheColuna(atual.column());
            });
}

void TFrmPesquisar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    AoMostrar();
    if (VarCampoFiltro.isEmpty())
        escolheColuna(std::max(Grade->currentIndex().column(), 0));
    else
        lblPesquisar->setText(QStringLiteral("Pesquisando por ") + VarCampoFiltro);
}

void TFrmPesquisar::escolheColuna(int coluna)
{
    const QString campo = m_modelo->CampoDaColuna(coluna);
    if (!campo.isEmpty())
        lblPesquisar->setText(EscolheColuna(campo));
}
