#include "lrf/ui/TFrmDadosLRF.h"

#include "controls/TDataSource.h"
#include "controls/ui/TEvDBNumEdit.h"
#include "core/ui/FuncoesControles.h"
#include "core/FuncoesMensagens.h"
#include "core/ui/TAplicacao.h"
#include "core/TDM.h"
#include "core/ui/Tfrmpesquisa.h"
#include "lrf/TdmConsid.h"
#include "lrf/TdmDadosLRF.h"
#include "controls/ui/TDBMemo.h"
#include "lrf/ui/MolduraLRF.h"
#include "lrf/ui/TDesenhoZebraLRF.h"
#include "lrf/ui/TModeloEdicaoLRF.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TDataLink.h"
#include "platform/dataset/TField.h"
#include "platform/text/Format.h"
#include "platform/ui/IDialogService.h"

#include <QAbstractTableModel>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <iterator>

namespace TFrmDadosLRF_ {

bool editando(const TDataSet& ds)
{
    return ds.State() == TDataSetState::dsInsert || ds.State() == TDataSetState::dsEdit;
}

QString valor(const Variant& v)
{
    return v.isNull() ? QString() : Regional::FormatFloat(QStringLiteral("#,##0.00"), v);
}

// The view grid's columns; two of them have no field and stay empty.
struct Coluna {
    const char* titulo;
    const char* campo;
};
const Coluna kVisao[] = {
    {"Mês Referência", "mesReferencia"},
    {"Passivos Reconhecidos", "passReconhecidos"},
    {"Transf. Obrig. União", nullptr},
    {"Concessões Garantias Internas", "concInterna"},
    {"Concessões Garantias Externas", "concExterna"},
    {"Contragarantias Internas", "contrInterna"},
    {"Contragarantias Externas", "contrExterna"},
    {"Receita de Privatização", nullptr},
    {"Dot. Atualizada Contrib.", "dotAtuContr"},
    {"Dot. Atualizada Inst. Financ.", "dotAtuInst"},
    {"Empenhado Contrib.", "empContr"},
    {"Empenhado Inst. Finan.", "empInst"},
    {"Liquidado Contrib.", "liqContr"},
    {"Liquidado Inst. Finan.", "liqInst"},
    {"Restos NP Contrib.", "RPNPContr"},
    {"Restos NP Inst. Finan.", "RPNPInst"},
    {"Recursos Não Aplicados", "recurNaoAplic"},
};
constexpr int kColunaRecursosNaoAplicados = 16;

// The read-only list of the months kept, one column per entry of kVisao.
class ModeloVisao : public QAbstractTableModel, private TDataLink {
public:
    explicit ModeloVisao(TDataSet* ds, QObject* pai) : QAbstractTableModel(pai), m_ds(ds) { m_ds->addLink(this); }
    ~ModeloVisao() override
    {
        if (m_ds)
            m_ds->removeLink(this);
    }
    // The current record's row moved (-1 when none).
    std::function<void(int)> atualMudou;

    TField* fieldAt(int coluna) const
    {
        if (!m_ds || !m_ds->Active() || coluna < 0 || coluna >= columnCount() || !kVisao[coluna].campo)
            return nullptr;
        return m_ds->FindField(QString::fromLatin1(kVisao[coluna].campo));
    }
    int rowCount(const QModelIndex& pai = QModelIndex()) const override
    {
        return pai.isValid() || !m_ds || !m_ds->Active() ? 0 : m_ds->RecordCount();
    }
    int columnCount(const QModelIndex& pai = QModelIndex()) const override
    {
        return pai.isValid() ? 0 : int(std::size(kVisao));
    }
    QVariant data(const QModelIndex& i, int papel) const override
    {
        const TField* f = fieldAt(i.column());
        if (!f || i.row() < 0 || i.row() >= rowCount())
            return QVariant();
        const Variant& v = m_ds->valueAt(i.row(), *f);
        const bool valorMonetario = f->DataType() == TFieldType::ftCurrency;
        if (papel == Qt::DisplayRole)
            return valorMonetario ? valor(v) : f->asStringOf(v);
        if (papel == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment((valorMonetario ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
        return QVariant();
    }
    QVariant headerData(int secao, Qt::Orientation o, int papel) const override
    {
        if (papel != Qt::DisplayRole || o != Qt::Horizontal || secao < 0 || secao >= columnCount())
            return QVariant();
        return QString::fromUtf8(kVisao[secao].titulo);
    }
    int linhaAtual() const { return m_ds && m_ds->Active() && !m_ds->IsEmpty() ? m_ds->RecNo() - 1 : -1; }

private:
    void recarrega()
    {
        beginResetModel();
        endResetModel();
        if (atualMudou)
            atualMudou(linhaAtual());
    }
    void dataSetChanged() override { recarrega(); }
    void fieldsChanged() override { recarrega(); }
    void recordInserted(int) override { recarrega(); }
    void recordRemoved(int) override { recarrega(); }
    void recordChanged(int linha) override
    {
        if (linha >= 0 && linha < rowCount())
            emit dataChanged(index(linha, 0), index(linha, columnCount() - 1));
    }
    void stateChanged(TDataSetState) override { recarrega(); }
    void scrolled(int) override
    {
        if (atualMudou)
            atualMudou(linhaAtual());
    }
    void dataSetDestroyed() override
    {
        beginResetModel();
        m_ds = nullptr;
        endResetModel();
    }

    TDataSet* m_ds;
};

// The measures the measure column offers; the field keeps the leading number.
const char* const kMedidas[] = {
    "1 – Acompanhamento sistemático da inadimplência dos tributos com a cobrança da dívida ativa, apurando-se os "
    "valores inscritos para cobrança administrativa e ou judicial. ",
    "2 – Campanhas de conscientização e incentivo da população quanto à quitação de tributos e dívida ativa.",
    "3 – Recadastramento mobiliário e imobiliário.",
    "4 – Acompanhamento e expansão da base de arrecadação do ISS - identificação de novas situações de sujeição "
    "passiva e combate à fiscal.",
    "5 – Informatização e aprimoramento do setor de tributação para melhor controle de suas receitas próprias.",
    "6 – Implantação da nota fiscal eletrônica.",
    "7 – Atualização da legislação tributária.",
    "8 – Estudos e análises para fomentar a fiscalização tributária dos maiores contribuintes do município.",
    "9 – Manutenção da Junta de Julgamento e de Recursos Fiscais.",
    "99 – Outras medidas de combate a sonegação e evasão de receitas.",
};

QString numeroDaMedida(const QString& legenda)
{
    return legenda.section(QLatin1Char(' '), 0, 0);
}

QString legendaDaMedida(const QString& numero)
{
    const QString n = numero.trimmed();
    for (const char* m : kMedidas) {
        const QString legenda = QString::fromUtf8(m);
        if (!n.isEmpty() && numeroDaMedida(legenda) == n)
            return legenda;
    }
    return numero;
}

// The measure column: a list of the captions; the cell gets the number.
class DelegadoMedida : public TDesenhoZebraLRF {
public:
    DelegadoMedida(QObject* pai, std::function<int()> linhaAtual) : TDesenhoZebraLRF(pai, std::move(linhaAtual)) {}

    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* c = new QComboBox(pai);
        c->setObjectName(QStringLiteral("cbMedida"));
        for (const char* m : kMedidas)
            c->addItem(QString::fromUtf8(m));
        return c;
    }
    void setEditorData(QWidget* editor, const QModelIndex& i) const override
    {
        auto* c = static_cast<QComboBox*>(editor);
        const QString n = i.data(Qt::EditRole).toString().trimmed();
        int escolhido = -1;
        for (int k = 0; k < c->count(); ++k)
            if (numeroDaMedida(c->itemText(k)) == n)
                escolhido = k;
        c->setCurrentIndex(escolhido);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& i) const override
    {
        auto* c = static_cast<QComboBox*>(editor);
        if (c->currentIndex() >= 0)
            modelo->setData(i, numeroDaMedida(c->currentText()), Qt::EditRole);
    }
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& o, const QModelIndex&) const override
    {
        editor->setGeometry(o.rect);
    }
};

QTableView* grade(QWidget* pai, const char* nome)
{
    auto* g = new QTableView(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setVisible(false);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

} // namespace TFrmDadosLRF_

TFrmDadosLRF::TFrmDadosLRF(QWidget* parent) : TForm(parent)
{
    montaTela();
}

TFrmDadosLRF::~TFrmDadosLRF()
{
    liberaDados();
}

void TFrmDadosLRF::montaTela()
{
    setObjectName(QStringLiteral("FrmDadosLRF"));
    setWindowTitle(QStringLiteral("Dados Complementares à LRF"));
    resize(1080, 720);
    m_fonte = new TDataSource(this);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(MolduraLRF::Titulo(this, QStringLiteral("  Dados Complementares à LRF")));
    const MolduraLRF::TPaginasCadastro paginas = MolduraLRF::PaginasCadastro(this, raiz);
    m_paginas = paginas.paginas;
    m_configurar = paginas.configurar;
    m_visualizar = paginas.visualizar;

    auto* conf = new QVBoxLayout(m_configurar);
    m_paginasDados = new QTabWidget(m_configurar);
    m_paginasDados->setObjectName(QStringLiteral("PageControl2"));
    conf->addWidget(m_paginasDados);
    m_pgDados = montaDados();
    m_pgMedidas = montaMedidas();
    m_pgDespesas = montaDespesas();
    m_paginasDados->addTab(m_pgDados, QStringLiteral("Dados Complementares à LRF"));
    m_paginasDados->addTab(m_pgMedidas, QStringLiteral("Medidas corretivas"));
    m_paginasDados->addTab(m_pgDespesas, QStringLiteral("Despesas de Pessoal Não Executadas Orçamentariamente"));

    auto* vis = new QVBoxLayout(m_visualizar);
    DBGrid1 = TFrmDadosLRF_::grade(m_visualizar, "DBGrid1");
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setStretchLastSection(false);
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    DBGrid1->setItemDelegate(new TDesenhoZebraLRF(DBGrid1, [this] {
        auto* m = static_cast<TFrmDadosLRF_::ModeloVisao*>(m_modeloVisao);
        return m ? m->linhaAtual() : -1;
    }));
    vis->addWidget(DBGrid1);

    const MolduraLRF::TBotoesCadastro botoes = MolduraLRF::BotoesCadastro(this, raiz);
    BtnIncluir = botoes.incluir;
    BtnAlterar = botoes.alterar;
    BtnExcluir = botoes.excluir;
    BtnOk = botoes.ok;
    BtnCancel = botoes.cancelar;
    BtnSair = botoes.sair;

    connect(BtnIncluir, &QPushButton::clicked, this, &TFrmDadosLRF::BtnIncluirClick);
    connect(BtnAlterar, &QPushButton::clicked, this, &TFrmDadosLRF::BtnAlterarClick);
    connect(BtnExcluir, &QPushButton::clicked, this, &TFrmDadosLRF::BtnExcluirClick);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmDadosLRF::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &TFrmDadosLRF::BtnCancelClick);
    connect(BtnSair, &QPushButton::clicked, this, &TFrmDadosLRF::BtnSairClick);
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            DBGrid1CellClick(i.row());
    });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { BtnAlterarClick(); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (!_dmDadosLRF || TFrmDadosLRF_::editando(_dmDadosLRF->cdsDados))
            return;
        if (TField* f = static_cast<TFrmDadosLRF_::ModeloVisao*>(m_modeloVisao)->fieldAt(coluna))
            Ordena_CDS(&_dmDadosLRF->cdsDados, f->FieldName());
    });
}

QWidget* TFrmDadosLRF::montaDados()
{
    auto* pagina = new QWidget();
    pagina->setObjectName(QStringLiteral("tsDados"));
    auto* l = new QVBoxLayout(pagina);

    auto* mes = new QHBoxLayout();
    mes->addWidget(new QLabel(QStringLiteral("Mês de Referência da Remessa:"), pagina));
    ComboBox1 = new QComboBox(pagina);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(TdmConsid::LegendasMes());
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setMinimumWidth(160);
    mes->addWidget(ComboBox1);
    mes->addStretch(1);
    l->addLayout(mes);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });

    // A value edit with its caption, in a panel of its own so that the
    // exercise can hide the pair.
    const auto valor = [this](QWidget* pai, const char* nome, const char* campo, const char* legenda) {
        auto* painel = new QWidget(pai);
        painel->setObjectName(QStringLiteral("pn") + QString::fromLatin1(nome).mid(2));
        auto* h = new QHBoxLayout(painel);
        h->setContentsMargins(0, 0, 0, 0);
        auto* rotulo = new QLabel(QString::fromUtf8(legenda), painel);
        rotulo->setMinimumWidth(170);
        h->addWidget(rotulo);
        auto* e = new TEvDBNumEdit(painel);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDecimals(2);
        e->setFixedWidth(150);
        e->setDataSource(m_fonte);
        e->setDataField(QString::fromLatin1(campo));
        e->installEventFilter(this);
        m_avancam.push_back(e);
        h->addWidget(e);
        h->addStretch(1);
        return painel;
    };
    const auto grupo = [&](const QString& tituloGrupo, const char* nome) {
        auto* g = new QGroupBox(tituloGrupo, pagina);
        g->setObjectName(QString::fromLatin1(nome));
        return g;
    };

    // Three columns, so that the page and the window's buttons fit a small screen.
    auto* grade = new QHBoxLayout();
    auto* coluna1 = new QVBoxLayout();
    coluna1->addWidget(valor(pagina, "vlPassivosReconhecidos", "passReconhecidos", "Passivos Reconhecidos"));
    pnRecursosNaoAplicados = valor(pagina, "vlRecursosNaoAplicados", "recurNaoAplic", "Recursos não Aplicados");
    coluna1->addWidget(pnRecursosNaoAplicados);

    auto* concessoes = grupo(QStringLiteral("Concessões de Garantia (Saldo Atual)"), "gbConcessoes");
    auto* lc = new QVBoxLayout(concessoes);
    lc->addWidget(valor(concessoes, "vlConcInterna", "concInterna", "Internas"));
    lc->addWidget(valor(concessoes, "vlConcExterna", "concExterna", "Externas"));
    coluna1->addWidget(concessoes);
    auto* contragarantias = grupo(QStringLiteral("Contragarantias Recebidas (Saldo Atual)"), "gbContragarantias");
    auto* lg = new QVBoxLayout(contragarantias);
    lg->addWidget(valor(contragarantias, "vlContrInterna", "contrInterna", "Internas"));
    lg->addWidget(valor(contragarantias, "vlContrExterna", "contrExterna", "Externas"));
    coluna1->addWidget(contragarantias);
    auto* medidas = new QLabel(QStringLiteral("Medidas corretivas adotadas ou a adotar caso o ente ultrapasse o "
                                              "limite de concessão de garantia."),
                               pagina);
    medidas->setWordWrap(true);
    coluna1->addWidget(medidas);
    memoMedidasCorretivas = new TDBMemo(pagina);
    memoMedidasCorretivas->setObjectName(QStringLiteral("memoMedidasCorretivas"));
    memoMedidasCorretivas->setDataSource(m_fonte);
    memoMedidasCorretivas->setDataField(QStringLiteral("medidasCorretivas"));
    memoMedidasCorretivas->installEventFilter(this);
    coluna1->addWidget(memoMedidasCorretivas, 1);

    const auto incentivo = [&](const QString& tituloGrupo, const char* nomeGrupo, const char* sufixo,
                               QWidget*& dotacaoInicial) {
        auto* g = grupo(tituloGrupo, nomeGrupo);
        auto* lv = new QVBoxLayout(g);
        const QString s = QString::fromLatin1(sufixo);
        const auto nome = [&](const char* base) { return (QString::fromLatin1(base) + s).toLatin1(); };
        const QByteArray n1 = nome("vlDotIni"), n2 = nome("vlDotAtu"), n3 = nome("vlEmp"), n4 = nome("vlLiq"),
                         n5 = nome("vlRPNP");
        const QByteArray c1 = nome("dotIni"), c2 = nome("dotAtu"), c3 = nome("emp"), c4 = nome("liq"),
                         c5 = nome("RPNP");
        dotacaoInicial = valor(g, n1.constData(), c1.constData(), "Dotação Inicial");
        lv->addWidget(dotacaoInicial);
        lv->addWidget(valor(g, n2.constData(), c2.constData(), "Dotação Atualizada"));
        lv->addWidget(valor(g, n3.constData(), c3.constData(), "Valor Empenhado"));
        lv->addWidget(valor(g, n4.constData(), c4.constData(), "Valor Liquidado"));
        lv->addWidget(valor(g, n5.constData(), c5.constData(), "Valor Inscrito de RPNP"));
        return g;
    };
    auto* coluna2 = new QVBoxLayout();
    coluna2->addWidget(incentivo(QStringLiteral("Valores de incentivo a Contribuinte"), "gbContribuinte", "Contr",
                                 pnDotIniContr));
    coluna2->addWidget(valor(pagina, "vlRecAlienInv", "recAlienInv", "Rec. de Alien. de Inv. Perm."));
    coluna2->addWidget(valor(pagina, "vlAproprDeposJudic", "aproprDeposJudic", "Apropr. de Depós. Judic."));
    pnAjustesRPPS = valor(pagina, "vlAjustesRPPS", "ajustesRPPS", "Ajustes Relativos a RPPS");
    coluna2->addWidget(pnAjustesRPPS);
    coluna2->addWidget(valor(pagina, "vlOutrosAjustes", "outrosAjustes", "Outros Ajustes"));
    coluna2->addStretch(1);

    auto* coluna3 = new QVBoxLayout();
    coluna3->addWidget(incentivo(QStringLiteral("Valores de incentivo concedidos por Instituição Financeira"),
                                 "gbInstituicao", "Inst", pnDotIniInst));
    auto* metodologico = grupo(QStringLiteral(" Ajuste Metodológico "), "gbAjusteMetodologico");
    auto* lm = new QVBoxLayout(metodologico);
    QWidget* variacao =
        valor(metodologico, "vlVariacaoDC", "vlVariacaoDC", "Vlr.Variação Saldo demais obrig. integram DC");
    // The long caption in two lines: the column stays as narrow as the others.
    for (QLabel* rotulo : variacao->findChildren<QLabel*>())
        rotulo->setWordWrap(true);
    lm->addWidget(variacao);
    gbAjusteMetodologico = metodologico;
    coluna3->addWidget(metodologico);
    coluna3->addStretch(1);
    for (QVBoxLayout* c : {coluna1, coluna2, coluna3})
        grade->addLayout(c, 1);
    l->addLayout(grade, 1);
    // Enter moves through the memo last, as on the page before.
    m_avancam.push_back(memoMedidasCorretivas);
    return pagina;
}

QWidget* TFrmDadosLRF::montaMedidas()
{
    auto* pagina = new QWidget();
    pagina->setObjectName(QStringLiteral("tsMedidas"));
    auto* l = new QVBoxLayout(pagina);

    // The bimester's figures inform the answer to the target question.
    auto* bimestre = new QHBoxLayout();
    const auto figura = [&](const QString& legenda, const char* nome) {
        bimestre->addWidget(new QLabel(legenda, pagina));
        auto* v = new QLabel(pagina);
        v->setObjectName(QString::fromLatin1(nome));
        v->setMinimumWidth(130);
        v->setStyleSheet(QStringLiteral("font-weight: bold;"));
        bimestre->addWidget(v);
        bimestre->addSpacing(18);
        return v;
    };
    lbBimestre = figura(QStringLiteral("Bimestre: "), "lbBimestre");
    lbRecPrevista = figura(QStringLiteral("Rec. Prevista:"), "lbRecPrevista");
    lbRecArrecadada = figura(QStringLiteral("Rec. Arrecadada:"), "lbRecArrecadada");
    bimestre->addStretch(1);
    l->addLayout(bimestre);

    auto* pergunta = new QHBoxLayout();
    pergunta->addWidget(new QLabel(QStringLiteral("A meta bimestral de arrecadação foi cumprida em relação à receita "
                                                  "arrecadada no bimestre em questão?"),
                                   pagina));
    radSim = new QRadioButton(QStringLiteral("Sim"), pagina);
    radSim->setObjectName(QStringLiteral("radSim"));
    radNao = new QRadioButton(QStringLiteral("Não"), pagina);
    radNao->setObjectName(QStringLiteral("radNao"));
    m_meta = new QButtonGroup(pagina);
    m_meta->addButton(radSim, 1);
    m_meta->addButton(radNao, 2);
    pergunta->addWidget(radSim);
    pergunta->addWidget(radNao);
    pergunta->addStretch(1);
    l->addLayout(pergunta);

    pnMedidasAdotadas = new QWidget(pagina);
    pnMedidasAdotadas->setObjectName(QStringLiteral("pnMedidasAdotadas"));
    auto* la = new QVBoxLayout(pnMedidasAdotadas);
    la->setContentsMargins(0, 0, 0, 0);
    la->addWidget(new QLabel(QStringLiteral("Medidas adotadas e a adotar para recuperação dos créditos e as ações de "
                                            "combate à evasão e sonegação das receitas"),
                             pnMedidasAdotadas));
    memoMedidasAdotadas = new TDBMemo(pnMedidasAdotadas);
    memoMedidasAdotadas->setObjectName(QStringLiteral("memoMedidasAdotadas"));
    memoMedidasAdotadas->setDataSource(m_fonte);
    memoMedidasAdotadas->setDataField(QStringLiteral("medidasAdotadas"));
    memoMedidasAdotadas->installEventFilter(this);
    m_avancam.push_back(memoMedidasAdotadas);
    la->addWidget(memoMedidasAdotadas);
    l->addWidget(pnMedidasAdotadas, 1);

    pnMedidas = new QWidget(pagina);
    pnMedidas->setObjectName(QStringLiteral("pnMedidas"));
    auto* lg = new QVBoxLayout(pnMedidas);
    lg->setContentsMargins(0, 0, 0, 0);
    DBGrid2 = TFrmDadosLRF_::grade(pnMedidas, "DBGrid2");
    DBGrid2->setProperty("tag", 2);
    DBGrid2->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    DBGrid2->setItemDelegate(new TDesenhoZebraLRF(DBGrid2, [this] {
        return m_modeloMedidas ? m_modeloMedidas->linhaAtual() : -1;
    }));
    DBGrid2->setItemDelegateForColumn(0, new TFrmDadosLRF_::DelegadoMedida(DBGrid2, [this] {
        return m_modeloMedidas ? m_modeloMedidas->linhaAtual() : -1;
    }));
    DBNavigator1 = navegador("1", &TdmDadosLRF::cdsMedidas, DBGrid2);
    lg->addWidget(DBNavigator1);
    lg->addWidget(DBGrid2, 1);
    l->addWidget(pnMedidas, 1);
    return pagina;
}

QWidget* TFrmDadosLRF::montaDespesas()
{
    auto* pagina = new QWidget();
    pagina->setObjectName(QStringLiteral("tsDespesas"));
    auto* l = new QVBoxLayout(pagina);
    DBGrid3 = TFrmDadosLRF_::grade(pagina, "DBGrid3");
    DBGrid3->setProperty("tag", 2);
    DBGrid3->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    DBGrid3->setItemDelegate(new TDesenhoZebraLRF(DBGrid3, [this] {
        return m_modeloDespesas ? m_modeloDespesas->linhaAtual() : -1;
    }));
    DBGrid3->installEventFilter(this);
    DBNavigator2 = navegador("2", &TdmDadosLRF::cdsDespPessNaoExecu, DBGrid3);
    l->addWidget(DBNavigator2);
    l->addWidget(DBGrid3, 1);
    return pagina;
}

QWidget* TFrmDadosLRF::navegador(const char* sufixo, TClientDataSet TdmDadosLRF::*cds, QTableView* grade)
{
    auto* n = new QWidget();
    n->setObjectName(QStringLiteral("DBNavigator") + QString::fromLatin1(sufixo));
    n->setProperty("navigator", true);
    n->setProperty("tag", 2);
    auto* h = new QHBoxLayout(n);
    h->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char*, const char*> acoes[] = {
        {"Insert", "Inserir registro"}, {"Delete", "Excluir registro"},
        {"Post", "Gravar registro"},    {"Cancel", "Cancelar edição do registro"}};
    const char* const simbolos[] = {"+", "−", "✓", "✗"};
    int k = 0;
    for (const auto& [acao, dica] : acoes) {
        auto* b = new QToolButton(n);
        b->setObjectName(QStringLiteral("nb") + QString::fromLatin1(acao) + QString::fromLatin1(sufixo));
        b->setText(QString::fromUtf8(simbolos[k++]));
        b->setToolTip(QString::fromUtf8(dica));
        b->setFixedSize(28, 24);
        h->addWidget(b);
        const QString nomeAcao = QString::fromLatin1(acao);
        connect(b, &QToolButton::clicked, this, [this, cds, nomeAcao, grade] {
            if (_dmDadosLRF)
                navega((*_dmDadosLRF).*cds, nomeAcao, grade);
        });
    }
    h->addStretch(1);
    return n;
}

void TFrmDadosLRF::navega(TClientDataSet& cds, const QString& acao, QTableView* grade)
{
    try {
        if (acao == QLatin1String("Insert")) {
            cds.Append();
            grade->setFocus();
        } else if (acao == QLatin1String("Delete")) {
            if (cds.State() == TDataSetState::dsInsert)
                cds.Cancel();
            else if (!cds.IsEmpty()
                     && Pergunta(QStringLiteral("Deseja realmente excluir esse registro?"), mtConfirmation,
                                 {mbYes, mbNo}, mbYes)
                            == mrYes)
                cds.Delete();
        } else if (acao == QLatin1String("Post")) {
            if (TFrmDadosLRF_::editando(cds))
                cds.Post();
        } else if (acao == QLatin1String("Cancel")) {
            if (TFrmDadosLRF_::editando(cds))
                cds.Cancel();
        }
    } catch (const EAbort&) {
        // the row check told why
    } catch (...) {
        TAplicacao::TrataExcecao(this, std::current_exception());
    }
}

void TFrmDadosLRF::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!m_iniciado) {
        m_iniciado = true;
        FormShow();
    }
}

void TFrmDadosLRF::FormShow()
{
    _dmDadosLRF = std::make_unique<TdmDadosLRF>();
    m_fonte->setDataSet(&_dmDadosLRF->cdsDados);

    auto* visao = new TFrmDadosLRF_::ModeloVisao(&_dmDadosLRF->cdsDados, nullptr);
    m_modeloVisao = visao;
    DBGrid1->setModel(visao);
    visao->atualMudou = [this](int linha) {
        if (!m_modeloVisao)
            return;
        if (linha >= 0 && DBGrid1->currentIndex().row() != linha)
            DBGrid1->setCurrentIndex(m_modeloVisao->index(linha, 0));
        DBGrid1->viewport()->update();
    };

    m_modeloMedidas = new TModeloEdicaoLRF(&_dmDadosLRF->cdsMedidas);
    m_modeloMedidas->textoExibido = [](const TField& f, const Variant& v) {
        if (f.FieldName() == QLatin1String("medida"))
            return TFrmDadosLRF_::legendaDaMedida(f.asStringOf(v));
        return f.displayTextOf(v);
    };
    m_modeloDespesas = new TModeloEdicaoLRF(&_dmDadosLRF->cdsDespPessNaoExecu);
    m_modeloDespesas->textoExibido = [](const TField& f, const Variant& v) {
        if (f.DataType() == TFieldType::ftCurrency)
            return TFrmDadosLRF_::valor(v);
        return f.displayTextOf(v);
    };
    for (auto [g, m] : {std::pair{DBGrid2, m_modeloMedidas}, std::pair{DBGrid3, m_modeloDespesas}}) {
        QTableView* gradeAtual = g;
        TModeloEdicaoLRF* modelo = m;
        gradeAtual->setModel(modelo);
        connect(modelo, &TModeloEdicaoLRF::atualMudou, this,
                [this, gradeAtual, modelo](int linha) { mostraAtual(gradeAtual, modelo, linha); });
        connect(modelo, &TModeloEdicaoLRF::erro, this,
                [](const QString& mensagem) { Mostra_Mensagem(mensagem, mtError, {mbOK}); });
        connect(gradeAtual->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [modelo](const QModelIndex& atual, const QModelIndex& anterior) {
                    if (atual.isValid() && atual.row() != anterior.row() && atual.row() != modelo->linhaAtual())
                        modelo->vaiPara(atual.row());
                });
    }

    if (!DM->CdsCliente.Active())
        DM->CdsCliente.Open();
    ano = DM->CdsCliente.FieldByName(QStringLiteral("MEXER")).AsString().trimmed().toInt();
    _dmDadosLRF->ano = ano;
    estadoNavegacao();
    m_paginas->setCurrentWidget(m_visualizar);
    m_paginasDados->setTabVisible(m_paginasDados->indexOf(m_pgDespesas), false);
    aplicaExercicio();
    Abrir_Arquivo();
    preencheCampos();
}

void TFrmDadosLRF::aplicaExercicio()
{
    pnMedidasAdotadas->setVisible(ano <= 2018);
    pnMedidas->setVisible(ano >= 2019);
    const bool desde2020 = ano >= 2020;
    pnRecursosNaoAplicados->setVisible(!desde2020);
    pnAjustesRPPS->setVisible(desde2020);
    pnDotIniContr->setVisible(desde2020);
    pnDotIniInst->setVisible(desde2020);
    DBGrid1->setColumnHidden(TFrmDadosLRF_::kColunaRecursosNaoAplicados, desde2020);
    m_paginasDados->setTabVisible(m_paginasDados->indexOf(m_pgDespesas), ano >= 2022);
    gbAjusteMetodologico->setVisible(ano >= 2026);
}

void TFrmDadosLRF::Abrir_Arquivo()
{
    _dmDadosLRF->carregaXML();
    ajustaCampos();
}

void TFrmDadosLRF::ajustaCampos()
{
    // The documents are declared again on each load: the grids' titles too.
    const auto rotula = [](TClientDataSet& cds, std::initializer_list<std::pair<const char*, const char*>> colunas) {
        for (int i = 0; i < cds.Fields().Count(); ++i)
            cds.Fields()[i].setVisible(false);
        int posicao = 0;
        for (const auto& [campo, titulo] : colunas) {
            TField& f = cds.FieldByName(QString::fromLatin1(campo));
            f.setDisplayLabel(QString::fromUtf8(titulo));
            f.setVisible(true);
            f.setIndex(posicao++);
        }
    };
    rotula(_dmDadosLRF->cdsMedidas, {{"medida", "Medida"}, {"descrMedida", "Descrição da Medida"}});
    rotula(_dmDadosLRF->cdsDespPessNaoExecu, {{"naturezaDespesa", "Natureza da Despesa (F2)"},
                                             {"valorDespesa", "Valor"},
                                             {"justificativa", "Justificativa"}});
    DBGrid2->setColumnWidth(0, 460);
    DBGrid3->setColumnWidth(0, 210);
    DBGrid3->setColumnWidth(1, 130);
}

void TFrmDadosLRF::mostraAtual(QTableView* grade, TModeloEdicaoLRF* modelo, int linha)
{
    if (linha < 0 || grade->model() != modelo)
        return;
    const int coluna = grade->currentIndex().isValid() ? grade->currentIndex().column() : 0;
    const QModelIndex i = modelo->index(linha, coluna);
    if (grade->currentIndex() != i)
        grade->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    grade->viewport()->update();
}

void TFrmDadosLRF::estadoNavegacao()
{
    Desabilita_Campos(this);
    radSim->setEnabled(false);
    radNao->setEnabled(false);
}

void TFrmDadosLRF::estadoEdicao()
{
    Habilita_Campos(this);
    radSim->setEnabled(true);
    radNao->setEnabled(true);
}

void TFrmDadosLRF::marcaMeta(int meta)
{
    m_meta->setExclusive(false);
    radSim->setChecked(meta == 1);
    radNao->setChecked(meta == 2);
    m_meta->setExclusive(true);
}

int TFrmDadosLRF::metaMarcada() const
{
    return radSim->isChecked() ? 1 : radNao->isChecked() ? 2 : 0;
}

void TFrmDadosLRF::preencheCampos()
{
    if (!_dmDadosLRF)
        return;
    TClientDataSet& cds = _dmDadosLRF->cdsDados;
    const bool comLinha = cds.Active() && (!cds.IsEmpty() || cds.State() == TDataSetState::dsInsert);
    const QString mes = comLinha ? cds.FieldByName(QStringLiteral("mesReferencia")).AsString().trimmed() : QString();
    int indice = -1;
    for (int i = 0; i < ComboBox1->count() && !mes.isEmpty(); ++i)
        if (ComboBox1->itemText(i).left(2) == mes)
            indice = i;
    if (ComboBox1->currentIndex() != indice)
        ComboBox1->setCurrentIndex(indice); // the figures follow
    else
        ComboBox1Change();
    const TField& meta = cds.FieldByName(QStringLiteral("metaCumprida"));
    marcaMeta(comLinha && !meta.IsNull() ? meta.AsInteger() : 0);
}

void TFrmDadosLRF::ComboBox1Change()
{
    lbBimestre->clear();
    lbRecPrevista->clear();
    lbRecArrecadada->clear();
    if (!_dmDadosLRF)
        return;
    const QString mes = ComboBox1->currentText().left(2);
    TClientDataSet& cds = _dmDadosLRF->cdsDados;
    try {
        if (TFrmDadosLRF_::editando(cds))
            cds.FieldByName(QStringLiteral("mesReferencia")).setAsString(mes);
        if (mes.isEmpty())
            return;
        const TdmDadosLRF::TBimestre b = _dmDadosLRF->Bimestre(mes);
        lbBimestre->setText(b.bimestre);
        lbRecPrevista->setText(TdmDadosLRF::TextoValor(b.prevista));
        lbRecArrecadada->setText(TdmDadosLRF::TextoValor(b.arrecadada));
    } catch (...) {
        TAplicacao::TrataExcecao(this, std::current_exception());
    }
}

void TFrmDadosLRF::DBGrid1CellClick(int linha)
{
    if (!_dmDadosLRF || TFrmDadosLRF_::editando(_dmDadosLRF->cdsDados))
        return;
    _dmDadosLRF->cdsDados.setRecNo(linha + 1);
    preencheCampos();
}

void TFrmDadosLRF::BtnIncluirClick()
{
    _dmDadosLRF->incluir();
    estadoEdicao();
    m_paginas->setCurrentWidget(m_configurar);
    m_paginasDados->setCurrentWidget(m_pgDados);
    ComboBox1->setCurrentIndex(-1);
    ComboBox1Change();
    marcaMeta(0);
}

void TFrmDadosLRF::BtnAlterarClick()
{
    TClientDataSet& cds = _dmDadosLRF->cdsDados;
    if (TFrmDadosLRF_::editando(cds))
        return;
    if (cds.IsEmpty() || cds.RecNo() < 1) {
        DialogService().MessageDlg(QStringLiteral("Não há nenhum registro selecionado!"), mtCustom, {mbOK});
        return;
    }
    _dmDadosLRF->alterar();
    preencheCampos();
    estadoEdicao();
    m_paginas->setCurrentWidget(m_configurar);
    m_paginasDados->setCurrentWidget(m_pgDados);
}

void TFrmDadosLRF::BtnExcluirClick()
{
    if (!_dmDadosLRF->excluir())
        return;
    Abrir_Arquivo();
    preencheCampos();
}

void TFrmDadosLRF::BtnOkClick()
{
    if (_dmDadosLRF->salvar(metaMarcada())) {
        estadoNavegacao();
        preencheCampos();
        m_paginas->setCurrentWidget(m_visualizar);
        return;
    }
    focaControle(_dmDadosLRF->ComponenteFocus);
}

void TFrmDadosLRF::focaControle(const QString& nome)
{
    QWidget* w = findChild<QWidget*>(nome);
    if (!w || !w->isEnabled())
        return;
    // The page that holds the control comes to the front first.
    for (QWidget* pagina : {m_pgDados, m_pgMedidas, m_pgDespesas})
        if (pagina->isAncestorOf(w))
            m_paginasDados->setCurrentWidget(pagina);
    m_paginas->setCurrentWidget(m_configurar);
    if (w->isVisibleTo(this))
        w->setFocus(Qt::OtherFocusReason);
}

void TFrmDadosLRF::BtnCancelClick()
{
    if (!TFrmDadosLRF_::editando(_dmDadosLRF->cdsDados))
        return;
    if (DialogService().MessageBox(QStringLiteral("Deseja realmente cancelar a digitação sem salvar?"),
                                   QStringLiteral("Deseja Cancelar?"), MessageBoxIcon::Question,
                                   MessageBoxButtons::YesNo)
        != IDYES)
        return;
    _dmDadosLRF->cancelar();
    ajustaCampos();
    estadoNavegacao();
    preencheCampos();
}

void TFrmDadosLRF::BtnSairClick()
{
    close();
}

void TFrmDadosLRF::pesquisaNatureza()
{
    if (!_dmDadosLRF || !TFrmDadosLRF_::editando(_dmDadosLRF->cdsDespPessNaoExecu))
        return;
    Tfrmpesquisa janela(this, &DM->Conexao);
    janela.TABELA = QStringLiteral("TABCATEC");
    janela.CAMPO = QStringLiteral("CATEC");
    janela.MostraCampos = QStringLiteral("CATEC, NOME");
    janela.query1.setSQL(QStringLiteral("SELECT CATEC, NOME FROM TABCATEC "));
    if (janela.exec() != QDialog::Accepted || !janela.query1.Active() || janela.query1.IsEmpty())
        return;
    _dmDadosLRF->defineNatureza(janela.query1.FieldByName(QStringLiteral("CATEC")).AsString());
}

bool TFrmDadosLRF::DBGrid3KeyDown(int tecla)
{
    if (tecla != Qt::Key_F2 || !_dmDadosLRF || !TFrmDadosLRF_::editando(_dmDadosLRF->cdsDespPessNaoExecu))
        return false;
    try {
        pesquisaNatureza();
    } catch (...) {
        TAplicacao::TrataExcecao(this, std::current_exception());
    }
    return true;
}

bool TFrmDadosLRF::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (objeto == DBGrid3 && DBGrid3KeyDown(tecla->key()))
            return true;
        // Enter in a value edit or a memo goes on to the next control.
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        if (enter && std::find(m_avancam.begin(), m_avancam.end(), objeto) != m_avancam.end()) {
            focusNextChild();
            return true;
        }
    }
    return TForm::eventFilter(objeto, evento);
}

void TFrmDadosLRF::liberaDados()
{
    for (QTableView* g : {DBGrid1, DBGrid2, DBGrid3})
        if (g)
            g->setModel(nullptr);
    delete m_modeloVisao;
    m_modeloVisao = nullptr;
    delete m_modeloMedidas;
    m_modeloMedidas = nullptr;
    delete m_modeloDespesas;
    m_modeloDespesas = nullptr;
    if (m_fonte)
        m_fonte->setDataSet(nullptr);
}

void TFrmDadosLRF::closeEvent(QCloseEvent* event)
{
    // The grids and the controls let go of the datasets before the module goes.
    liberaDados();
    _dmDadosLRF.reset();
    TForm::closeEvent(event);
}
