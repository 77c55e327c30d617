#include "app/TFrmPermissao.h"

#include "core/TDM.h"
#include "platform/dataset/TDataSetModel.h"
#include "platform/dataset/TField.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace TFrmPermissao_ {

// Columns of the options grid: the fields of cdsAcoes that show.
enum ColunaOpcao { ColAcesso, ColAcao, ColIncluir, ColAlterar, ColExcluir };

// Odd rows white, even rows grey-blue, selection in the system colours; the
// marks drawn as boxes.
class TDesenhoGrade : public QStyledItemDelegate {
public:
    TDesenhoGrade(QObject* parent, bool comCaixas) : QStyledItemDelegate(parent), m_caixas(comCaixas) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        const bool selecionada = o.state & QStyle::State_Selected;
        const QColor fundo = selecionada ? o.palette.color(QPalette::Highlight)
                                         : (index.row() % 2 == 0 ? QColor(Qt::white) : QColor(0xE0, 0xE4, 0xE8));
        p->fillRect(o.rect, fundo);
        if (m_caixas && ehCaixa(index)) {
            QStyleOptionButton caixa;
            const int lado = 14;
            caixa.rect = QRect(o.rect.center().x() - lado / 2, o.rect.center().y() - lado / 2, lado, lado);
            caixa.state = QStyle::State_Enabled
                          | (index.data().toString() == QLatin1String("S") ? QStyle::State_On : QStyle::State_Off);
            QApplication::style()->drawControl(QStyle::CE_CheckBox, &caixa, p);
            return;
        }
        p->setPen(o.palette.color(selecionada ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(o.rect.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, o.text);
    }

private:
    static bool ehCaixa(const QModelIndex& index)
    {
        if (index.column() == ColAcesso)
            return true;
        if (index.column() < ColIncluir || index.column() > ColExcluir)
            return false;
        // Include, change and delete boxes only for options with record maintenance.
        const auto* modelo = qobject_cast<const TDataSetModel*>(index.model());
        TDataSet* ds = modelo ? modelo->dataSet() : nullptr;
        TField* f = ds ? ds->FindField(QStringLiteral("Manutencao")) : nullptr;
        return f && ds->valueAt(index.row(), *f).toString() == QLatin1String("S");
    }

    bool m_caixas;
};

QTableView* novaGrade(QWidget* parent, TDataSetModel* modelo, bool comCaixas)
{
    auto* g = new QTableView(parent);
    g->setModel(modelo);
    g->setItemDelegate(new TDesenhoGrade(g, comCaixas));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setVisible(false);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

} // namespace TFrmPermissao_

TFrmPermissao::TFrmPermissao(const std::vector<TOpcaoPermissao>& opcoes, QWidget* parent)
    : TForm(parent), m_dm(std::make_unique<TdmPermissao>(opcoes))
{
    montaTela();
}

TFrmPermissao::~TFrmPermissao()
{
    // The grids let go of the datasets before the data module goes.
    m_gridUsuarios->setModel(nullptr);
    m_gridOpcoes->setModel(nullptr);
    delete m_modeloUsuarios;
    delete m_modeloOpcoes;
}

void TFrmPermissao::montaTela()
{
    setObjectName(QStringLiteral("FrmPermissao"));
    resize(900, 560);
    auto* raiz = new QVBoxLayout(this);

    auto* titulo = new QLabel(QStringLiteral("   CONTROLE DE USUÁRIOS"), this);
    titulo->setObjectName(QStringLiteral("PnTitulo"));
    titulo->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold; color: white; background: #2F5D8A; "
                                         "padding: 6px;"));
    raiz->addWidget(titulo);

    auto* meio = new QHBoxLayout();
    raiz->addLayout(meio, 1);

    // Users.
    auto* esquerda = new QVBoxLayout();
    m_pesquisa = new QLineEdit(this);
    m_pesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    esquerda->addWidget(m_pesquisa);
    auto* tituloUsuarios = new QLabel(QStringLiteral("USUÁRIOS CADASTRADOS"), this);
    tituloUsuarios->setAlignment(Qt::AlignCenter);
    tituloUsuarios->setStyleSheet(QStringLiteral("font-weight: bold;"));
    esquerda->addWidget(tituloUsuarios);
    m_modeloUsuarios = new TDataSetModel(nullptr, nullptr);
    m_gridUsuarios = TFrmPermissao_::novaGrade(this, m_modeloUsuarios, false);
    m_gridUsuarios->setObjectName(QStringLiteral("GridUsuarios"));
    esquerda->addWidget(m_gridUsuarios, 1);
    meio->addLayout(esquerda, 2);

    // Options, shown while a user is edited.
    m_painelOpcoes = new QWidget(this);
    m_painelOpcoes->setObjectName(QStringLiteral("PnPermissoes"));
    auto* direita = new QVBoxLayout(m_painelOpcoes);
    direita->setContentsMargins(0, 0, 0, 0);
    m_paginas = new QTabWidget(m_painelOpcoes);
    auto* pagina = new QWidget(m_paginas);
    auto* paginaLayout = new QVBoxLayout(pagina);
    auto* tituloOpcoes = new QLabel(QStringLiteral("PERMISSÕES DO USUÁRIO"), pagina);
    tituloOpcoes->setAlignment(Qt::AlignCenter);
    tituloOpcoes->setStyleSheet(QStringLiteral("font-weight: bold;"));
    paginaLayout->addWidget(tituloOpcoes);
    m_marcaTodos = new QToolButton(pagina);
    m_marcaTodos->setObjectName(QStringLiteral("ImgMarcaTodos"));
    m_marcaTodos->setText(QStringLiteral("Marcar / Desmarcar todos os Formulários"));
    m_marcaTodos->setToolTip(m_marcaTodos->text());
    m_marcaTodos->setToolButtonStyle(Qt::ToolButtonTextOnly);
    paginaLayout->addWidget(m_marcaTodos, 0, Qt::AlignLeft);
    m_modeloOpcoes = new TDataSetModel(&m_dm->cdsAcoes, nullptr);
    m_gridOpcoes = TFrmPermissao_::novaGrade(pagina, m_modeloOpcoes, true);
    m_gridOpcoes->setObjectName(QStringLiteral("GridOpcoes"));
    paginaLayout->addWidget(m_gridOpcoes, 1);
    m_paginas->addTab(pagina, QStringLiteral("Acesso aos Menus"));
    direita->addWidget(m_paginas);
    meio->addWidget(m_painelOpcoes, 3);
    m_painelOpcoes->setVisible(false);

    TClientDataSet& acoes = m_dm->cdsAcoes;
    for (const char* oculto : {"Codigo", "Action", "Manutencao"})
        acoes.FieldByName(QString::fromLatin1(oculto)).setVisible(false);
    acoes.FieldByName(QStringLiteral("Permissao")).setDisplayLabel(QStringLiteral(" "));
    acoes.FieldByName(QStringLiteral("Acao")).setDisplayLabel(QStringLiteral("Permitir Usuário Acessar"));
    acoes.FieldByName(QStringLiteral("Incluir")).setDisplayLabel(QStringLiteral("     Incluir"));
    acoes.FieldByName(QStringLiteral("Alterar")).setDisplayLabel(QStringLiteral("     Alterar"));
    acoes.FieldByName(QStringLiteral("Excluir")).setDisplayLabel(QStringLiteral("     Excluir/Anular"));
    m_modeloOpcoes->setDataSet(&acoes);
    m_gridOpcoes->setColumnWidth(TFrmPermissao_::ColAcesso, 32);
    for (int c : {TFrmPermissao_::ColIncluir, TFrmPermissao_::ColAlterar, TFrmPermissao_::ColExcluir})
        m_gridOpcoes->setColumnHidden(c, true);

    // Buttons and status.
    auto* rodape = new QHBoxLayout();
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("LblStatus"));
    rodape->addWidget(m_status, 1);
    m_btnAlterar = new QPushButton(QStringLiteral("&Alterar"), this);
    m_btnConfirmar = new QPushButton(QStringLiteral("&Confirmar"), this);
    m_btnCancelar = new QPushButton(QStringLiteral("Cancela&r"), this);
    m_btnSair = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    for (QPushButton* b : {m_btnAlterar, m_btnConfirmar, m_btnCancelar, m_btnSair}) {
        b->setAutoDefault(false);
        rodape->addWidget(b);
    }
    raiz->addLayout(rodape);
    m_btnConfirmar->setEnabled(false);
    m_btnCancelar->setEnabled(false);

    connect(m_btnAlterar, &QPushButton::clicked, this, &TFrmPermissao::Alterar);
    connect(m_btnConfirmar, &QPushButton::clicked, this, &TFrmPermissao::Confirmar);
    connect(m_btnCancelar, &QPushButton::clicked, this, &TFrmPermissao::Cancelar);
    connect(m_btnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(m_pesquisa, &QLineEdit::textChanged, this, [this](const QString& t) { m_dm->filtraUsuarios(t); });
    connect(m_gridUsuarios, &QTableView::clicked, this, [this](const QModelIndex& i) { selecionaUsuario(i.row()); });
    connect(m_gridUsuarios, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        selecionaUsuario(i.row());
        if (m_btnAlterar->isEnabled())
            Alterar();
    });
    connect(m_gridOpcoes, &QTableView::clicked, this,
            [this](const QModelIndex& i) { ClicaOpcao(i.row(), i.column()); });
    // The grids show the datasets' current rows.
    for (auto [modelo, grade] : {std::pair{m_modeloUsuarios, m_gridUsuarios}, std::pair{m_modeloOpcoes, m_gridOpcoes}})
        connect(modelo, &TDataSetModel::currentRowChanged, grade, [grade](int linha) {
            if (linha >= 0)
                grade->selectRow(linha);
        });
    connect(m_marcaTodos, &QToolButton::clicked, this, [this] {
        if (m_btnConfirmar->isEnabled())
            m_dm->permissaoGeralAcesso();
    });
}

void TFrmPermissao::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (m_iniciado)
        return;
    m_iniciado = true;
    TDM::CaptionForm(this);
    m_dm->iniciaForm();
    m_modeloUsuarios->setDataSet(&m_dm->cdsLista);
    m_dm->cdsLista.FieldByName(QStringLiteral("CODIGO")).setVisible(false);
    m_dm->cdsLista.FieldByName(QStringLiteral("NOME")).setDisplayLabel(QStringLiteral("Usuário"));
    if (m_modeloUsuarios->currentRow() >= 0)
        m_gridUsuarios->selectRow(m_modeloUsuarios->currentRow());
    connect(m_gridUsuarios->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) { selecionaUsuario(atual.row()); });
}

void TFrmPermissao::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (m_btnCancelar->isEnabled())
            Cancelar();
        else
            close();
        return;
    }
    TForm::keyPressEvent(event);
}

void TFrmPermissao::selecionaUsuario(int linha)
{
    if (!m_btnAlterar->isEnabled() || !m_dm->cdsLista.Active())
        return;
    if (linha >= 0 && linha < m_dm->cdsLista.RecordCount())
        m_dm->cdsLista.setRecNo(linha + 1);
}

void TFrmPermissao::modoEdicao(bool editando)
{
    m_painelOpcoes->setVisible(editando);
    m_btnAlterar->setEnabled(!editando);
    m_btnConfirmar->setEnabled(editando);
    m_btnCancelar->setEnabled(editando);
    m_gridUsuarios->setEnabled(!editando);
    m_pesquisa->setEnabled(!editando);
    m_status->setText(editando ? QStringLiteral("Alterando Permissões do Usuário") : QString());
    if (editando)
        m_paginas->setCurrentIndex(0);
}

void TFrmPermissao::Alterar()
{
    if (m_dm->usuarioSelecionado().isEmpty())
        return;
    modoEdicao(true);
    if (!m_dm->botaoAlterar())
        modoEdicao(false);
}

void TFrmPermissao::Confirmar()
{
    if (m_dm->botaoConfirmar())
        Cancelar();
}

void TFrmPermissao::Cancelar()
{
    m_dm->cancela();
    modoEdicao(false);
}

void TFrmPermissao::ClicaOpcao(int linha, int coluna)
{
    TClientDataSet& acoes = m_dm->cdsAcoes;
    if (!m_btnConfirmar->isEnabled() || linha < 0 || linha >= acoes.RecordCount())
        return;
    acoes.setRecNo(linha + 1);
    switch (coluna) {
    case TFrmPermissao_::ColAcesso:
        m_dm->clicaAcesso();
        break;
    case TFrmPermissao_::ColIncluir:
        m_dm->clicaMarca(QStringLiteral("Incluir"));
        break;
    case TFrmPermissao_::ColAlterar:
        m_dm->clicaMarca(QStringLiteral("Alterar"));
        break;
    case TFrmPermissao_::ColExcluir:
        m_dm->clicaMarca(QStringLiteral("Excluir"));
        break;
    default:
        break;
    }
}
