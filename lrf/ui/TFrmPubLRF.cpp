#include "lrf/ui/TFrmPubLRF.h"

#include "core/ui/FuncoesControles.h"
#include "core/FuncoesMensagens.h"
#include "lrf/TdmPubLRF.h"
#include "lrf/ui/MolduraLRF.h"
#include "lrf/ui/TDesenhoZebraLRF.h"
#include "lrf/ui/TModeloEdicaoLRF.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TDataSetModel.h"
#include "platform/dataset/TField.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace TFrmPubLRF_ {

QLabel* faixa(QWidget* pai, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setStyleSheet(QStringLiteral("background: #FFF3C4; color: #5A4A00; padding: 3px;"));
    return l;
}

bool editando(const TDataSet& ds)
{
    return ds.State() == TDataSetState::dsInsert || ds.State() == TDataSetState::dsEdit;
}

} // namespace TFrmPubLRF_

TFrmPubLRF::TFrmPubLRF(QWidget* parent) : TForm(parent)
{
    montaTela();
}

TFrmPubLRF::~TFrmPubLRF()
{
    m_grade->setModel(nullptr);
    m_periodos->setModel(nullptr);
    delete m_modelo;
    delete m_modeloPeriodos;
}

void TFrmPubLRF::montaTela()
{
    setObjectName(QStringLiteral("FrmPubLRF"));
    setWindowTitle(QStringLiteral("Publicação LRF"));
    resize(980, 560);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(MolduraLRF::Titulo(this, QStringLiteral("  LRF - Publicidade")));
    raiz->addWidget(TFrmPubLRF_::faixa(
        this, QStringLiteral("Aperte 'F2' para visualizar opções para o campo 'Período de Referência'")));
    raiz->addWidget(
        TFrmPubLRF_::faixa(this, QStringLiteral(" Selecione um registro e aperte <DELETE> para deletá-lo.")));

    auto* meio = new QHBoxLayout();
    raiz->addLayout(meio, 1);
    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("DBG"));
    m_grade->setItemDelegate(new TDesenhoZebraLRF(m_grade, [this] { return m_modelo ? m_modelo->linhaAtual() : -1; }));
    m_grade->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    m_grade->verticalHeader()->setVisible(false);
    m_grade->installEventFilter(this);
    meio->addWidget(m_grade, 1);

    m_painel = new QWidget(this);
    m_painel->setObjectName(QStringLiteral("PnPeriodo"));
    auto* painel = new QVBoxLayout(m_painel);
    painel->setContentsMargins(0, 0, 0, 0);
    painel->addWidget(new QLabel(QStringLiteral("Período de Referência"), m_painel));
    m_periodos = new QTableView(m_painel);
    m_periodos->setObjectName(QStringLiteral("gridpesquisa"));
    m_periodos->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_periodos->setSelectionMode(QAbstractItemView::SingleSelection);
    m_periodos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_periodos->verticalHeader()->setVisible(false);
    m_periodos->horizontalHeader()->setStretchLastSection(true);
    painel->addWidget(m_periodos, 1);
    BtnFec = MolduraLRF::Botao(m_painel, "BtnFec", QStringLiteral("Fechar"));
    painel->addWidget(BtnFec);
    m_painel->setFixedWidth(280);
    m_painel->hide();
    meio->addWidget(m_painel);

    auto* botoes = new QHBoxLayout();
    BtnOk = MolduraLRF::Botao(this, "BtnOk", QStringLiteral("&Salvar"));
    BtnCancel = MolduraLRF::Botao(this, "BtnCancel", QStringLiteral("Cancela&r"));
    BtnSair = MolduraLRF::Botao(this, "BtnSair", QStringLiteral("Sair (Esc)"));
    for (QPushButton* b : {BtnOk, BtnCancel, BtnSair})
        botoes->addWidget(b);
    botoes->addStretch(1);
    raiz->addLayout(botoes);

    connect(BtnOk, &QPushButton::clicked, this, &TFrmPubLRF::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &TFrmPubLRF::BtnCancelClick);
    connect(BtnSair, &QPushButton::clicked, this, &TFrmPubLRF::BtnSairClick);
    connect(BtnFec, &QPushButton::clicked, this, &TFrmPubLRF::BtnFecClick);
    connect(m_periodos, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (_dmPubLRF && i.isValid())
            _dmPubLRF->Cdstipo.setRecNo(i.row() + 1);
        gridpesquisaDblClick();
    });
    connect(m_grade->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (!m_modelo || !_dmPubLRF || TFrmPubLRF_::editando(_dmPubLRF->CdsPub))
            return;
        if (TField* f = m_modelo->fieldAt(coluna))
            Ordena_CDS(&_dmPubLRF->CdsPub, f->FieldName());
    });
    connect(m_periodos->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (m_modeloPeriodos && _dmPubLRF)
            if (TField* f = m_modeloPeriodos->fieldAt(coluna))
                Ordena_CDS(&_dmPubLRF->Cdstipo, f->FieldName());
    });
}

void TFrmPubLRF::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!m_iniciado) {
        m_iniciado = true;
        FormShow();
    }
}

void TFrmPubLRF::FormShow()
{
    _dmPubLRF = std::make_unique<TdmPubLRF>();
    m_modelo = new TModeloEdicaoLRF(&_dmPubLRF->CdsPub);
    m_modelo->textoExibido = [](const TField& f, const Variant& v) {
        if (f.FieldName() == QLatin1String("publicado"))
            return TdmPubLRF::TextoPublicado(f.asStringOf(v));
        if (f.FieldName() == QLatin1String("DataPub"))
            return v.isNull() ? QString() : v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
        return f.displayTextOf(v);
    };
    m_grade->setModel(m_modelo);
    connect(m_modelo, &TModeloEdicaoLRF::atualMudou, this, &TFrmPubLRF::mostraAtual);
    connect(m_modelo, &TModeloEdicaoLRF::erro, this, &TFrmPubLRF::erro);
    connect(m_modelo, &QAbstractItemModel::modelReset, this, [this] { ajustaCampos(); });
    connect(m_grade->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& atual, const QModelIndex& anterior) {
                if (!m_modelo || !atual.isValid() || atual.row() == anterior.row())
                    return;
                if (atual.row() != m_modelo->linhaAtual())
                    m_modelo->vaiPara(atual.row());
            });
    m_modeloPeriodos = new TDataSetModel(&_dmPubLRF->Cdstipo);
    m_periodos->setModel(m_modeloPeriodos);
    _dmPubLRF->iniciaForm();
    ajustaCampos();
}

void TFrmPubLRF::ajustaCampos()
{
    m_grade->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    for (int c = 0; c < m_modelo->columnCount(); ++c) {
        const TField* f = m_modelo->fieldAt(c);
        const bool largo = f && (f->FieldName() == QLatin1String("LocalPub") || f->FieldName() == QLatin1String("link"));
        m_grade->setColumnWidth(c, largo ? 220 : 110);
    }
    Titulos_Inteiros(m_grade);
}

void TFrmPubLRF::mostraAtual(int linha)
{
    if (linha < 0 || !m_grade->model())
        return;
    const int coluna = m_grade->currentIndex().isValid() ? m_grade->currentIndex().column() : 0;
    const QModelIndex i = m_modelo->index(linha, coluna);
    if (m_grade->currentIndex() != i)
        m_grade->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    m_grade->viewport()->update();
}

void TFrmPubLRF::erro(const QString& mensagem)
{
    Mostra_Mensagem(mensagem, mtError, {mbOK});
}

bool TFrmPubLRF::DBGKeyDown(int tecla)
{
    TClientDataSet& cds = _dmPubLRF->CdsPub;
    switch (tecla) {
    case Qt::Key_Delete:
        _dmPubLRF->excluir();
        return true;
    case Qt::Key_F2:
        if (_dmPubLRF->iniciaCdsTipo()) {
            m_painel->show();
            m_periodos->setFocus();
            if (m_modeloPeriodos->rowCount() > 0)
                m_periodos->setCurrentIndex(m_modeloPeriodos->index(0, 0));
        }
        return true;
    case Qt::Key_Insert:
        try {
            cds.Append();
        } catch (const EAbort&) {
            // the row check told why the pending row stays
        }
        return true;
    case Qt::Key_Down:
        // Past the last row a new one begins, as long as the pending one is posted.
        if (cds.State() != TDataSetState::dsInsert && (cds.IsEmpty() || cds.RecNo() == cds.RecordCount())) {
            try {
                cds.Append();
            } catch (const EAbort&) {
            }
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool TFrmPubLRF::eventFilter(QObject* objeto, QEvent* evento)
{
    // While a cell is edited its editor has the keys; these reach the grid itself.
    if (objeto == m_grade && evento->type() == QEvent::KeyPress && _dmPubLRF) {
        if (DBGKeyDown(static_cast<QKeyEvent*>(evento)->key()))
            return true;
    }
    return TForm::eventFilter(objeto, evento);
}

void TFrmPubLRF::gridpesquisaDblClick()
{
    try {
        _dmPubLRF->selecionaPeriodo();
    } catch (const EAbort&) {
        // the row check told why the row was not posted
    }
    m_painel->hide();
    m_grade->setFocus();
}

void TFrmPubLRF::BtnFecClick()
{
    _dmPubLRF->fechar();
    m_painel->hide();
    m_grade->setFocus();
}

void TFrmPubLRF::BtnOkClick()
{
    _dmPubLRF->salvar();
}

void TFrmPubLRF::BtnCancelClick()
{
    _dmPubLRF->cancelar();
}

void TFrmPubLRF::BtnSairClick()
{
    close();
}

void TFrmPubLRF::keyPressEvent(QKeyEvent* event)
{
    // Esc is "Sair": the cancel step first.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    TForm::keyPressEvent(event);
}

void TFrmPubLRF::closeEvent(QCloseEvent* event)
{
    if (_dmPubLRF) {
        // The cancel step; a row still being edited keeps the window open.
        _dmPubLRF->cancelar();
        if (TFrmPubLRF_::editando(_dmPubLRF->CdsPub)) {
            event->ignore();
            return;
        }
        m_grade->setModel(nullptr);
        m_periodos->setModel(nullptr);
        delete m_modelo;
        m_modelo = nullptr;
        delete m_modeloPeriodos;
        m_modeloPeriodos = nullptr;
        _dmPubLRF.reset();
    }
    TForm::closeEvent(event);
}
