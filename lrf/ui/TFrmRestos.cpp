#include "lrf/ui/TFrmRestos.h"

#include "controls/TDataSource.h"
#include "controls/TFieldDataLink.h"
#include "core/Configuracao.h"
#include "core/ui/FuncoesControles.h"
#include "core/FuncoesMensagens.h"
#include "core/ui/TAplicacao.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/ui/TFrmPesquisaEmpresa.h"
#include "lrf/TdmRestos.h"
#include "lrf/ui/MolduraLRF.h"
#include "lrf/ui/TModeloEdicaoLRF.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TDataSetModel.h"
#include "platform/dataset/TField.h"
#include "platform/ini/TIniFile.h"
#include "platform/text/Format.h"
#include "platform/ui/IDialogService.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace TFrmRestos_ {

// Light green: the columns that can be typed in.
const QColor kEditavel(0xCC, 0xFF, 0xCC);

struct Coluna {
    const char* campo;
    const char* titulo;
    bool editavel;
};

// This year's and last year's table; only the court's codes are typed in.
const std::vector<Coluna> kColunasRestos = {
    {"TIPO_REGISTRO", "Registro SICOM", false},
    {"ENTIDADE", "Entidade", false},
    {"NRO_EMP_KWIM", "Empenho KWIM", false},
    {"UNIDADE_TCE", "Unidade", true},
    {"UNIDADE_ORIGEM_TCE", "Unidade Original", true},
    {"NRO_EMP_TCE", "Empenho SICOM", true},
    {"EXERCICIO_EMP", "Exercício do Empenho", false},
    {"DATA_EMP", "Data do Empenho", false},
    {"VALOR_ORIGEM_EMP", "Valor Empenho", false},
    {"SALDO_ANT_PROC", "Saldo Processado", false},
    {"SALDO_ANT_NPROC", "Saldo Não Processado", false},
};

// The inscription list: the mark has no title.
const std::vector<Coluna> kColunasInscricao = {
    {"DISPCAIXA", "", false},
    {"TIPORESTO", "Tipo Restos", false},
    {"EMPRESA", "Entidade", false},
    {"UNIDADE", "Unidade", true},
    {"NEMPG", "Nro. Empenho", false},
    {"FICHA", "Ficha", false},
    {"FONTERECURSO", "Fonte de Recursos", false},
    {"CODCO", "Fonte Det.", true},
    {"VADEM", "Valor Empenho", false},
    {"VALIQ", "Valor Liquidado", false},
    {"VAPAG", "Valor Pago", false},
    {"APAGAR", "Valor a Pagar", false},
};

// The legend's icons: a green check with availability, a red cross without.
QPixmap icone(bool disponivel)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(disponivel ? QColor(0x2E, 0x9E, 0x44) : QColor(0xD0, 0x33, 0x33));
    g.drawEllipse(1, 1, 14, 14);
    g.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (disponivel) {
        QPainterPath v;
        v.moveTo(4.5, 8.5);
        v.lineTo(7, 11);
        v.lineTo(11.5, 5.5);
        g.setBrush(Qt::NoBrush);
        g.drawPath(v);
    } else {
        g.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
        g.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
    }
    return p;
}

// A grid over one of the module's datasets: the listed columns with their
// titles, only the editable ones open to typing (painted light green); the
// availability mark drawn as its icon, the kind of the unpaid commitment as
// its text. The window hides the dataset's other fields.
class ModeloRestos : public TModeloEdicaoLRF {
public:
    ModeloRestos(TDataSet* dataSet, const std::vector<Coluna>& colunas, bool editavel, QObject* parent)
        : TModeloEdicaoLRF(nullptr, parent), m_lista(colunas), m_editavel(editavel)
    {
        textoExibido = [](const TField& f, const Variant& v) {
            if (f.FieldName() == QLatin1String("TIPORESTO"))
                return TdmRestos::TextoTipoResto(f.asStringOf(v));
            if (f.FieldName() == QLatin1String("DISPCAIXA"))
                return QString();
            return f.displayTextOf(v);
        };
        setDataSet(dataSet);
    }

    // The listed column of a grid column; none for the fields left out.
    const Coluna* coluna(int c) const
    {
        const TField* f = fieldAt(c);
        if (!f)
            return nullptr;
        for (const Coluna& l : m_lista)
            if (f->FieldName().compare(QLatin1String(l.campo), Qt::CaseInsensitive) == 0)
                return &l;
        return nullptr;
    }
    // The grid column of a listed field; -1 when the dataset lacks it.
    int colunaDe(const char* campo) const
    {
        for (int c = 0; c < columnCount(); ++c)
            if (fieldAt(c)->FieldName().compare(QLatin1String(campo), Qt::CaseInsensitive) == 0)
                return c;
        return -1;
    }
    const std::vector<Coluna>& lista() const { return m_lista; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            if (const Coluna* l = coluna(section))
                return QString::fromUtf8(l->titulo);
        return TModeloEdicaoLRF::headerData(section, orientation, role);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = TModeloEdicaoLRF::flags(index);
        if (!editavel(index.column()))
            f &= ~Qt::ItemIsEditable;
        return f;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::BackgroundRole && editavel(index.column()))
            return kEditavel;
        if (role == Qt::DecorationRole) {
            const TField* f = fieldAt(index.column());
            if (f && f->FieldName() == QLatin1String("DISPCAIXA"))
                return icone(TModeloEdicaoLRF::data(index, Qt::EditRole).toString() == QLatin1String("S"));
        }
        if (role == Qt::TextAlignmentRole) {
            const TField* f = fieldAt(index.column());
            if (f && f->FieldName() == QLatin1String("DISPCAIXA"))
                return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        }
        return TModeloEdicaoLRF::data(index, role);
    }

private:
    bool editavel(int c) const
    {
        const Coluna* l = coluna(c);
        return m_editavel && l && l->editavel;
    }

    std::vector<Coluna> m_lista;
    bool m_editavel;
};

// Only backspace and the digits are typed into this year's codes; the keys
// that move or leave the cell still work.
bool teclaRecusada(const QKeyEvent& tecla)
{
    const QString t = tecla.text();
    if (t.isEmpty() || tecla.key() == Qt::Key_Backspace || !t[0].isPrint())
        return false;
    return !(t.size() == 1 && t[0] >= u'0' && t[0] <= u'9');
}

class FiltroDigitos : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress && teclaRecusada(*static_cast<QKeyEvent*>(evento)))
            return true;
        return QObject::eventFilter(objeto, evento);
    }
};

// The cell editor of this year's grid: digits and backspace only.
class EditorDigitos : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* e = QStyledItemDelegate::createEditor(parent, option, index);
        if (e)
            e->installEventFilter(new FiltroDigitos(e));
        return e;
    }
};

QTableView* grade(QWidget* pai, const char* nome)
{
    auto* g = new QTableView(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setVisible(false);
    g->verticalHeader()->setDefaultSectionSize(22);
    g->horizontalHeader()->setSectionsClickable(true);
    g->horizontalHeader()->setHighlightSections(false);
    return g;
}

QLabel* faixa(QWidget* pai, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setStyleSheet(QStringLiteral("background: #D9E4F0; color: #1F3B5A; font-weight: bold; padding: 3px;"));
    return l;
}

QWidget* legenda(QWidget* pai, const QPixmap& marca, const QString& texto)
{
    auto* w = new QWidget(pai);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto* m = new QLabel(w);
    m->setPixmap(marca);
    l->addWidget(m);
    l->addWidget(new QLabel(texto, w));
    l->addStretch(1);
    return w;
}

QPixmap quadrado(const QColor& cor)
{
    QPixmap p(16, 16);
    p.fill(cor);
    QPainter g(&p);
    g.setPen(Qt::darkGray);
    g.drawRect(0, 0, 15, 15);
    return p;
}

const QString kFormatoValor = QStringLiteral("#,##0.00");

bool valor(const TField& f)
{
    switch (f.DataType()) {
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd:
        return true;
    default:
        return false;
    }
}

// The grid shows the listed columns in the list's order; the others are hidden.
void arruma(QTableView* g, const ModeloRestos* m)
{
    QHeaderView* h = g->horizontalHeader();
    for (int c = 0; c < m->columnCount(); ++c) {
        g->setColumnHidden(c, m->coluna(c) == nullptr);
        // The amounts with their two decimals.
        TField* f = m->fieldAt(c);
        if (valor(*f) && f->DisplayFormat().isEmpty())
            f->setDisplayFormat(kFormatoValor);
    }
    int posicao = 0;
    for (const Coluna& l : m->lista()) {
        const int c = m->colunaDe(l.campo);
        if (c < 0)
            continue;
        h->moveSection(h->visualIndex(c), posicao++);
        // Wide enough for the title; the mark for its icon, the kind for its longest word.
        const QLatin1String campo(l.campo);
        const int titulo = g->fontMetrics().horizontalAdvance(QString::fromUtf8(l.titulo)) + 24;
        g->setColumnWidth(c, campo == QLatin1String("DISPCAIXA")   ? 28
                             : campo == QLatin1String("TIPORESTO") ? std::max(titulo, 130)
                                                                   : std::max(titulo, 70));
    }
}

bool editando(const TClientDataSet& cds)
{
    return cds.Active() && (cds.State() == TDataSetState::dsEdit || cds.State() == TDataSetState::dsInsert);
}

} // namespace TFrmRestos_

TFrmRestos::TFrmRestos(QWidget* parent) : TForm(parent)
{
    montaTela();
}

TFrmRestos::~TFrmRestos()
{
    desliga();
}

void TFrmRestos::montaTela()
{
    setObjectName(QStringLiteral("FrmRestos"));
    setWindowTitle(QStringLiteral(" RSP - IDERP"));
    resize(1100, 660);

    Titulo = new QLabel(QStringLiteral("  Configurar Restos a Pagar"), this);
    Titulo->setObjectName(QStringLiteral("Titulo"));
    Titulo->setStyleSheet(QStringLiteral("background: #23486B; color: white; font-size: 13pt; font-weight: bold; "
                                         "padding: 6px;"));

    // The entity, and beside it the two hidden adjustments.
    grpEntidade = new QGroupBox(QStringLiteral("  Entidade Contábil  "), this);
    grpEntidade->setObjectName(QStringLiteral("grpEntidade"));
    auto* ge = new QHBoxLayout(grpEntidade);
    edEmpresa = new QLineEdit(grpEntidade);
    edEmpresa->setObjectName(QStringLiteral("edEmpresa"));
    edEmpresa->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), edEmpresa));
    edEmpresa->setMaximumWidth(70);
    ge->addWidget(edEmpresa);
    btnEntidade = new QToolButton(grpEntidade);
    btnEntidade->setObjectName(QStringLiteral("btnEntidade"));
    btnEntidade->setText(QStringLiteral("..."));
    btnEntidade->setToolTip(QStringLiteral("Consulta tabela de Entidades"));
    btnEntidade->setFocusPolicy(Qt::NoFocus);
    ge->addWidget(btnEntidade);
    lblNome = new QLabel(grpEntidade);
    lblNome->setObjectName(QStringLiteral("lblNome"));
    lblNome->setMinimumWidth(320);
    ge->addWidget(lblNome, 1);
    btnAjustaNempg = MolduraLRF::Botao(this, "btnAjustaNempg", QStringLiteral("Ajustar Nro. Empenho"));
    btnAjustaUnidOrigRSP = MolduraLRF::Botao(this, "btnAjustaUnidOrigRSP",
                                 QStringLiteral("Ajustar Unidade Original (RSP)\nconforme IDERP Anterior"));
    // One-off corrections that nothing makes visible.
    btnAjustaNempg->setVisible(false);
    btnAjustaUnidOrigRSP->setVisible(false);
    auto* topo = new QHBoxLayout;
    topo->addWidget(grpEntidade, 1);
    topo->addWidget(btnAjustaNempg);
    topo->addWidget(btnAjustaUnidOrigRSP);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    tabRSP = montaRSP();
    tabInscricaoRP = montaIDERP();
    PageControl->addTab(tabRSP, QStringLiteral("Saldo de Restos A Pagar (Arquivo RSP)"));
    PageControl->addTab(tabInscricaoRP, QStringLiteral("Inscrição de Restos a Pagar (Arquivo IDERP)"));

    btnSalvar = MolduraLRF::Botao(this, "btnSalvar", QStringLiteral("&Salvar"));
    btnCancelar = MolduraLRF::Botao(this, "btnCancelar", QStringLiteral("Cancela&r"));
    btnSair = MolduraLRF::Botao(this, "btnSair", QStringLiteral("Sair (Esc)"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnCancelar);
    botoes->addWidget(btnSair);

    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(8, 8, 8, 8);
    corpo->addLayout(topo);
    corpo->addWidget(PageControl, 1);
    corpo->addLayout(botoes);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    raiz->addWidget(Titulo);
    raiz->addLayout(corpo, 1);

    connect(btnEntidade, &QToolButton::clicked, this, [this] { executa([this] { btnEntidadeClick(); }); });
    connect(btnAjustaNempg, &QPushButton::clicked, this, [this] { executa([this] { btnAjustaNempgClick(); }); });
    connect(btnAjustaUnidOrigRSP, &QPushButton::clicked, this,
            [this] { executa([this] { btnAjustaUnidOrigRSPClick(); }); });
    connect(btnSalvar, &QPushButton::clicked, this, [this] { executa([this] { btnSalvarClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { executa([this] { btnCancelarClick(); }); });
    connect(btnSair, &QPushButton::clicked, this, &TFrmRestos::btnSairClick);
    edEmpresa->installEventFilter(this);
}

QWidget* TFrmRestos::montaRSP()
{
    using TFrmRestos_::faixa;
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("tabRSP"));
    auto* l = new QVBoxLayout(tab);

    auto* cabeca = new QHBoxLayout;
    lblExplicacao = new QLabel(
        QStringLiteral("Gere a prévia dos Restos a Pagar de exercícios anteriores da entidade (Registro 10 do "
                       "arquivo RSP) e complete as colunas editáveis. Clique em \"Salvar\" para manter a prévia: "
                       "os arquivos do SICOM são gerados a partir dos registros da base atual, mostrados na "
                       "tabela abaixo."),
        tab);
    lblExplicacao->setObjectName(QStringLiteral("lblExplicacao"));
    lblExplicacao->setWordWrap(true);
    cabeca->addWidget(lblExplicacao, 1);
    btnGerarPrevia = MolduraLRF::Botao(tab, "btnGerarPrevia", QStringLiteral("&Gerar Prévia\n(Registro 10)"));
    btnGerarPrevia->setMinimumHeight(44);
    cabeca->addWidget(btnGerarPrevia);
    auto* tamanho = new QVBoxLayout;
    tamanho->addWidget(new QLabel(QStringLiteral("Tamanho do Empenho:"), tab));
    edtTamanhoEmp = new QLineEdit(tab);
    edtTamanhoEmp->setObjectName(QStringLiteral("edtTamanhoEmp"));
    edtTamanhoEmp->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), edtTamanhoEmp));
    edtTamanhoEmp->setMaximumWidth(90);
    edtTamanhoEmp->setToolTip(
        QStringLiteral("Quantidade de dígitos do número do empenho enviado ao SICOM: o número é completado com "
                       "zeros à esquerda.\nExemplo: com tamanho 6, o empenho 123 é enviado como 000123. Um número "
                       "maior que o tamanho não é alterado; vazio ou 0 mantém o número como está."));
    tamanho->addWidget(edtTamanhoEmp);
    cabeca->addLayout(tamanho);
    btnImportaCSV = MolduraLRF::Botao(tab, "btnImportaCSV", QStringLiteral("Importar por CSV"));
    btnImportaCSV->setVisible(false);
    cabeca->addWidget(btnImportaCSV);
    l->addLayout(cabeca);

    l->addWidget(faixa(tab, QStringLiteral(" Restos cadastrados na base atual")));
    auto* dica = new QLabel(
        QStringLiteral(" Na tabela abaixo, selecione um registro e aperte <DELETE> caso queira deletá-lo."), tab);
    dica->setObjectName(QStringLiteral("lblDica"));
    dica->setTextFormat(Qt::PlainText);
    l->addWidget(dica);
    DBAtual = TFrmRestos_::grade(tab, "DBAtual");
    DBAtual->setItemDelegate(new TFrmRestos_::EditorDigitos(DBAtual));
    DBAtual->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed
                             | QAbstractItemView::EditKeyPressed);
    DBAtual->installEventFilter(this);
    l->addWidget(DBAtual, 3);

    l->addWidget(faixa(tab, QStringLiteral(" Configurações encontradas na base anterior")));
    DBAnt = TFrmRestos_::grade(tab, "DBAnt");
    DBAnt->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(DBAnt, 2);

    l->addWidget(TFrmRestos_::legenda(tab, TFrmRestos_::quadrado(TFrmRestos_::kEditavel),
                                      QStringLiteral("Colunas Editáveis")));

    connect(btnGerarPrevia, &QPushButton::clicked, this, [this] { executa([this] { btnGerarPreviaClick(); }); });
    connect(btnImportaCSV, &QPushButton::clicked, this, [this] { executa([this] { btnImportaCSVClick(); }); });
    return tab;
}

QWidget* TFrmRestos::montaIDERP()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("tabInscricaoRP"));
    auto* l = new QVBoxLayout(tab);
    pgInscricao = new QTabWidget(tab);
    pgInscricao->setObjectName(QStringLiteral("pgInscricao"));
    l->addWidget(pgInscricao);

    tsIDERP = new QWidget;
    tsIDERP->setObjectName(QStringLiteral("tsIDERP"));
    auto* li = new QVBoxLayout(tsIDERP);
    auto* cabeca = new QHBoxLayout;
    auto* saldo = new QVBoxLayout;
    lblInfoSaldo = new QLabel(QStringLiteral("Saldo das contas Bancárias na Fonte:"), tsIDERP);
    lblInfoSaldo->setObjectName(QStringLiteral("lblInfoSaldo"));
    saldo->addWidget(lblInfoSaldo);
    lblSaldo = new QLabel(tsIDERP);
    lblSaldo->setObjectName(QStringLiteral("lblSaldo"));
    lblSaldo->setStyleSheet(QStringLiteral("font-size: 12pt; font-weight: bold; color: #1F3B5A;"));
    saldo->addWidget(lblSaldo);
    cabeca->addLayout(saldo, 1);
    btnCalcular = MolduraLRF::Botao(tsIDERP, "btnCalcular", QStringLiteral("Calcular Disponibilidade"));
    btnCalcular->setMinimumHeight(36);
    cabeca->addWidget(btnCalcular);
    li->addLayout(cabeca);
    grdInscricaoRP = TFrmRestos_::grade(tsIDERP, "grdInscricaoRP");
    grdInscricaoRP->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed
                                    | QAbstractItemView::EditKeyPressed);
    li->addWidget(grdInscricaoRP, 1);
    auto* leg = new QHBoxLayout;
    leg->addWidget(TFrmRestos_::legenda(tsIDERP, TFrmRestos_::icone(true), QStringLiteral("Com Disponibilidade de Caixa")));
    leg->addSpacing(24);
    leg->addWidget(TFrmRestos_::legenda(tsIDERP, TFrmRestos_::icone(false), QStringLiteral("Sem Disponibilidade de Caixa")));
    leg->addStretch(1);
    li->addLayout(leg);
    pgInscricao->addTab(tsIDERP, QStringLiteral("IDERP"));

    tsSaldosFonte = new QWidget;
    tsSaldosFonte->setObjectName(QStringLiteral("tsSaldosFonte"));
    auto* ls = new QVBoxLayout(tsSaldosFonte);
    auto* filtros = new QHBoxLayout;
    auto* agrupa = new QGroupBox(QStringLiteral("Agrupamento"), tsSaldosFonte);
    auto* la = new QVBoxLayout(agrupa);
    chkAgrupamento = new QListWidget(agrupa);
    chkAgrupamento->setObjectName(QStringLiteral("chkAgrupamento"));
    for (const char* item : {"Fonte Iduso", "Fonte Grupo", "Fonte Codigo", "Fonte Detalhamento"}) {
        auto* i = new QListWidgetItem(QString::fromUtf8(item), chkAgrupamento);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Unchecked);
    }
    chkAgrupamento->setMaximumHeight(96);
    la->addWidget(chkAgrupamento);
    filtros->addWidget(agrupa);
    auto* fontes = new QGridLayout;
    const auto edit = [&](int coluna, const QString& rotulo, const char* nome) {
        fontes->addWidget(new QLabel(rotulo, tsSaldosFonte), 0, coluna);
        auto* e = new QLineEdit(tsSaldosFonte);
        e->setObjectName(QString::fromLatin1(nome));
        e->setMaximumWidth(90);
        fontes->addWidget(e, 1, coluna);
        return e;
    };
    edtFteIduso = edit(0, QStringLiteral("Fte Iduso"), "edtFteIduso");
    edtFteGrupo = edit(1, QStringLiteral("Fte Grupo"), "edtFteGrupo");
    edtFteCodigo = edit(2, QStringLiteral("Fte Código"), "edtFteCodigo");
    edtFteDetalhe = edit(3, QStringLiteral("Fte Detalhe"), "edtFteDetalhe");
    btnConsultar = MolduraLRF::Botao(tsSaldosFonte, "btnConsultar", QStringLiteral("Consultar"));
    fontes->addWidget(btnConsultar, 1, 4);
    filtros->addLayout(fontes);
    filtros->addStretch(1);
    ls->addLayout(filtros);
    grdConsulta = TFrmRestos_::grade(tsSaldosFonte, "grdConsulta");
    grdConsulta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ls->addWidget(grdConsulta, 1);
    pgInscricao->addTab(tsSaldosFonte, QStringLiteral("Visualiza os saldos por fonte"));

    connect(btnCalcular, &QPushButton::clicked, this, [this] { executa([this] { btnCalcularClick(); }); });
    connect(btnConsultar, &QPushButton::clicked, this, [this] { executa([this] { btnConsultarClick(); }); });
    connect(grdInscricaoRP, &QTableView::clicked, this,
            [this](const QModelIndex& i) { executa([this, i] { grdInscricaoRPCellClick(i); }); });
    return tab;
}

// ---- opening and closing

void TFrmRestos::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!m_iniciado) {
        m_iniciado = true;
        executa([this] { FormShow(); });
    }
}

void TFrmRestos::FormShow()
{
    _dmRestos = std::make_unique<TdmRestos>();
    ano = DM->CadCli->Exercicio();
    _dmRestos->ano = ano;
    _dmRestos->tela.lblInfoSaldo = [this](const QString& texto) { lblInfoSaldo->setText(texto); };
    m_atual = new TFrmRestos_::ModeloRestos(&_dmRestos->cdsRestos, TFrmRestos_::kColunasRestos, true, this);
    m_anterior = new TFrmRestos_::ModeloRestos(&_dmRestos->cdsRestosAnt, TFrmRestos_::kColunasRestos, false, this);
    m_inscricao =
        new TFrmRestos_::ModeloRestos(&_dmRestos->cdsInscricaoRP, TFrmRestos_::kColunasInscricao, true, this);
    liga(DBAtual, m_atual, &_dmRestos->cdsRestos);
    liga(DBAnt, m_anterior, &_dmRestos->cdsRestosAnt);
    liga(grdInscricaoRP, m_inscricao, &_dmRestos->cdsInscricaoRP);
    m_consulta = new TDataSetModel(&_dmRestos->QSaldo, this);
    grdConsulta->setModel(m_consulta);
    // The balance of the current balance row, below its label.
    m_fonteSaldo = new TDataSource(this);
    m_fonteSaldo->setDataSet(&_dmRestos->cdsSaldoBancario);
    m_linkSaldo = std::make_unique<TFieldDataLink>();
    m_linkSaldo->OnDataChange = [this] {
        const TField* f = m_linkSaldo->Field();
        const TDataSet* d = m_linkSaldo->DataSet();
        lblSaldo->setText(f && d && !d->IsEmpty() ? Regional::FormatFloat(TFrmRestos_::kFormatoValor, f->Value()) : QString());
    };
    m_linkSaldo->setDataSource(m_fonteSaldo);
    m_linkSaldo->setFieldName(QStringLiteral("SALDO"));

    PageControl->setTabVisible(PageControl->indexOf(tabInscricaoRP), ano.trimmed().toInt() >= 2018);
    {
        const TIniFile MailIni(Arquivo_Configuracao(QStringLiteral("GAVROPARAM.ini")));
        edEmpresa->setText(MailIni.ReadString(QStringLiteral("GAVRO"), QStringLiteral("ENTIDADE"), QString()));
    }
    // The tables open first, so that the entity check restricts open rows.
    _dmRestos->abreCdsRestos();
    _dmRestos->abreCdsRestosAnt();
    edEmpresaExit();
    if (tabInscricaoRPVisible())
        _dmRestos->carregaXML_IDERP(edEmpresa->text());
}

void TFrmRestos::liga(QTableView* g, TFrmRestos_::ModeloRestos* modelo, TClientDataSet* cds)
{
    g->setModel(modelo);
    const auto arruma = [g, modelo] { TFrmRestos_::arruma(g, modelo); };
    connect(modelo, &QAbstractItemModel::modelReset, g, arruma);
    arruma();
    // The grid follows the current record and the record the grid.
    connect(modelo, &TModeloEdicaoLRF::atualMudou, g, [g, modelo](int linha) {
        if (linha < 0)
            return;
        const QModelIndex atual = g->currentIndex();
        int coluna = atual.isValid() ? atual.column() : -1;
        if (coluna < 0 || g->isColumnHidden(coluna))
            coluna = g->horizontalHeader()->logicalIndex(0);
        const QModelIndex i = modelo->index(linha, coluna);
        if (i.isValid() && g->currentIndex() != i)
            g->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
        g->viewport()->update();
    });
    connect(g->selectionModel(), &QItemSelectionModel::currentChanged, g,
            [modelo](const QModelIndex& atual, const QModelIndex& anterior) {
                if (atual.isValid() && atual.row() != anterior.row() && atual.row() != modelo->linhaAtual())
                    modelo->vaiPara(atual.row());
            });
    connect(modelo, &TModeloEdicaoLRF::erro, this,
            [](const QString& mensagem) { Mostra_Mensagem(mensagem, mtError, {mbOK}); });
    // A click on a column title orders the rows by it.
    connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, modelo, cds](int coluna) {
        executa([modelo, cds, coluna] {
            if (const TField* f = modelo->fieldAt(coluna))
                Ordena_CDS(cds, f->FieldName());
        });
    });
}

void TFrmRestos::desliga()
{
    for (QTableView* g : {DBAtual, DBAnt, grdInscricaoRP, grdConsulta})
        if (g)
            g->setModel(nullptr);
    delete m_atual;
    delete m_anterior;
    delete m_inscricao;
    delete m_consulta;
    m_atual = m_anterior = m_inscricao = nullptr;
    m_consulta = nullptr;
    m_linkSaldo.reset();
    delete m_fonteSaldo;
    m_fonteSaldo = nullptr;
    _dmRestos.reset();
}

void TFrmRestos::closeEvent(QCloseEvent* event)
{
    if (_dmRestos) {
        // The cancel step; a row still being edited, or changes the user
        // chose not to drop, keep the window open.
        executa([this] { btnCancelarClick(); });
        if (_dmRestos
            && (TFrmRestos_::editando(_dmRestos->cdsRestos) || _dmRestos->temAlteracoes(tabInscricaoRPVisible()))) {
            event->ignore();
            return;
        }
        desliga();
        m_iniciado = false;
    }
    TForm::closeEvent(event);
}

void TFrmRestos::keyPressEvent(QKeyEvent* event)
{
    // Esc is "Sair (Esc)".
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        btnSairClick();
        return;
    }
    TForm::keyPressEvent(event);
}

bool TFrmRestos::tabInscricaoRPVisible() const
{
    return PageControl->isTabVisible(PageControl->indexOf(tabInscricaoRP));
}

void TFrmRestos::executa(const std::function<void()>& passo)
{
    try {
        passo();
    } catch (...) {
        TAplicacao::TrataExcecao(this, std::current_exception());
    }
}

void TFrmRestos::focaComponente(const QString& nome)
{
    if (nome.isEmpty())
        return;
    QWidget* w = nome == objectName() ? this : findChild<QWidget*>(nome);
    if (w && w->isEnabled() && w->isVisibleTo(this))
        w->setFocus(Qt::OtherFocusReason);
}

// ---- the entity

bool TFrmRestos::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == edEmpresa) {
        if (evento->type() == QEvent::FocusOut) {
            // A picker or another window taking the focus is no exit of the edit.
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
                executa([this] { edEmpresaExit(); });
        } else if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Down) {
                focusNextChild();
                return true;
            }
            if (tecla == Qt::Key_Up) {
                focusPreviousChild();
                return true;
            }
        }
    } else if (objeto == DBAtual && evento->type() == QEvent::KeyPress) {
        // While a cell is edited its editor has the keys; these reach the grid itself.
        auto* tecla = static_cast<QKeyEvent*>(evento);
        bool usada = false;
        executa([&] { usada = DBAtualKeyDown(tecla->key()); });
        if (usada || TFrmRestos_::teclaRecusada(*tecla))
            return true;
    }
    return TForm::eventFilter(objeto, evento);
}

void TFrmRestos::edEmpresaExit()
{
    lblNome->clear();
    if (!_dmRestos)
        return;
    const QString codigo = edEmpresa->text().trimmed();
    if (codigo.isEmpty())
        return;
    const QString nome = _dmRestos->nomeEntidade(codigo);
    if (!nome.isEmpty()) {
        lblNome->setText(nome);
        _dmRestos->filtraEntidade(codigo, tabInscricaoRPVisible());
        return;
    }
    btnEntidadeClick();
}

void TFrmRestos::btnEntidadeClick()
{
    QString empresa, nome;
    if (DM && TFrmPesquisaEmpresa::Escolher(this, empresa, nome)) {
        edEmpresa->setText(empresa);
        lblNome->setText(nome);
    }
    // The restriction follows when the edit is left.
    edEmpresa->setFocus(Qt::OtherFocusReason);
}

// ---- RSP

void TFrmRestos::btnGerarPreviaClick()
{
    bool ok = false;
    int tamanho = edtTamanhoEmp->text().trimmed().toInt(&ok);
    if (!ok)
        tamanho = 0;
    if (_dmRestos->geraPrevia(edEmpresa->text(), tamanho))
        return;
    DialogService().MessageBox(_dmRestos->MsgErro, QStringLiteral("Atenção"), MessageBoxIcon::Warning,
                               MessageBoxButtons::OK);
    focaComponente(_dmRestos->ComponenteFocus);
}

bool TFrmRestos::DBAtualKeyDown(int tecla)
{
    if (tecla != Qt::Key_Delete || !_dmRestos)
        return false;
    const TClientDataSet& cds = _dmRestos->cdsRestos;
    if (!cds.Active() || (cds.IsEmpty() && cds.State() != TDataSetState::dsInsert))
        return true;
    if (DialogService().MessageBox(QStringLiteral("Deseja realmente excluir esse registro?"),
                                   QStringLiteral("Deseja Excluir:"), MessageBoxIcon::Question,
                                   MessageBoxButtons::YesNo)
        == IDYES)
        _dmRestos->excluir();
    return true;
}

void TFrmRestos::btnImportaCSVClick()
{
    _dmRestos->importaCSV();
}

void TFrmRestos::btnAjustaNempgClick()
{
    _dmRestos->ajustaNempg(edEmpresa->text());
}

void TFrmRestos::btnAjustaUnidOrigRSPClick()
{
    _dmRestos->ajustaUnidOriginalRSP();
}

// ---- IDERP

void TFrmRestos::btnCalcularClick()
{
    _dmRestos->calculaDisponibCaixa(edEmpresa->text());
}

void TFrmRestos::grdInscricaoRPCellClick(const QModelIndex& celula)
{
    if (!m_inscricao || !celula.isValid())
        return;
    const TField* f = m_inscricao->fieldAt(celula.column());
    if (!f || f->FieldName() != QLatin1String("DISPCAIXA"))
        return;
    if (celula.row() != m_inscricao->linhaAtual() && !m_inscricao->vaiPara(celula.row()))
        return;
    _dmRestos->alternaDisponibilidade();
}

void TFrmRestos::btnConsultarClick()
{
    static const char* const kGrupos[] = {"iduso;", "grupo;", "codigo;", "det;"};
    QString agrupamento;
    for (int i = 0; i < chkAgrupamento->count(); ++i)
        agrupamento += chkAgrupamento->item(i)->checkState() == Qt::Checked ? QString::fromLatin1(kGrupos[i])
                                                                            : QStringLiteral(";");
    const QString fonte = QStringList{edEmpresa->text(), edtFteIduso->text(), edtFteGrupo->text(),
                                      edtFteCodigo->text(), edtFteDetalhe->text()}
                              .join(QLatin1Char(';'));
    _dmRestos->Consulta_por_Fonte(agrupamento, fonte);
}

// ---- saving, cancelling, leaving

void TFrmRestos::btnSalvarClick()
{
    _dmRestos->LimparMsgs();
    _dmRestos->salvarGeral(tabInscricaoRPVisible());
    focaComponente(_dmRestos->ComponenteFocus);
}

void TFrmRestos::btnCancelarClick()
{
    _dmRestos->cancelar(tabInscricaoRPVisible(), edEmpresa->text());
}

void TFrmRestos::btnSairClick()
{
    close();
}
