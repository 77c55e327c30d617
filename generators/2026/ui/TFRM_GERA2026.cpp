#include "generators/2026/ui/TFRM_GERA2026.h"

#include "core/Configuracao.h"
#include "core/FuncoesControles.h"
#include "core/FuncoesMensagens.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/TFrmPesquisaEmpresa.h"
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/MunicipiosTCE.h"
#include "generators/common/TParametrosGerador.h"
#include "generators/common/TPosExecucao.h"
#include "generators/common/ui/TControlesQt.h"
#include "generators/common/ui/TEscolhaQt.h"
#include "log/TdmLogErros.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TDataSetModel.h"
#include "platform/dataset/TField.h"
#include "platform/db/TFDQuery.h"
#include "platform/ui/IDialogService.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

TFRM_GERA2026* TFRM_GERA2026::FRM_GERA2026 = nullptr;

namespace TFRM_GERA2026_ {

const QString kTitulo = QStringLiteral("GERADOR DE ARQUIVO");

const QString kAvisoResponsaveis = QStringLiteral(
    "Preencha os responsáveis pelo processo de licitação para essa entidade!\rInformação obrigatória para alguns "
    "arquivos de envio ao SICOM!\r(Configurações > Entidades)");

QGroupBox* grupo(const QString& titulo, QWidget* conteudo)
{
    auto* g = new QGroupBox(titulo);
    auto* l = new QHBoxLayout(g);
    l->setContentsMargins(6, 4, 6, 4);
    l->addWidget(conteudo);
    return g;
}

QLineEdit* soDigitos(int maximo)
{
    auto* e = new QLineEdit;
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
    if (maximo > 0)
        e->setMaxLength(maximo);
    return e;
}

bool vetado(const QString& texto) { return texto.right(8).toUpper() == QLatin1String("(VETADO)"); }

// The log's first column: the status image instead of its text.
class TDelegadoStatus : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        QStyleOptionViewItem o = opcao;
        initStyleOption(&o, indice);
        const QString status = o.text.trimmed();
        o.text.clear();
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &o, p);
        const QIcon icone = TListaArquivosQt::Imagem(status == QLatin1String("ERRO") ? 0 : 4);
        const int lado = 16;
        icone.paint(p, QRect(opcao.rect.left() + 10, opcao.rect.center().y() - lado / 2, lado, lado));
    }
};

// An item of a list of two columns: half the list wide, as tall as its
// text wrapped to that width.
class TDelegadoDuasColunas : public QStyledItemDelegate {
public:
    explicit TDelegadoDuasColunas(QListView* lista) : QStyledItemDelegate(lista), m_lista(lista) {}
    QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        const int largura = qMax(120, (m_lista->viewport()->width() - 1) / 2 - 2 * m_lista->spacing());
        QStyleOptionViewItem o = opcao;
        o.rect = QRect(0, 0, largura, 1);
        o.features |= QStyleOptionViewItem::WrapText;
        return QSize(largura, QStyledItemDelegate::sizeHint(o, indice).height());
    }

private:
    QListView* m_lista;
};

// Grid columns of the log in their order, with their titles and a text as
// wide as theirs (none: the title's width; the two long texts share the
// room left).
struct TColunaLog {
    const char* campo;
    const char* titulo;
    const char* amostra;
    bool estica = false;
};
const TColunaLog kColunasLog[] = {
    {"STATUS", "MSG", ""},
    {"ARQUIVO", "Arquivo", "CONCIBANC"},
    {"TIPOARQUIVO", "Campo", "CNPJ DO MUNICIPIO - VER LAYOUT"},
    {"DESCRICAO", "Descrição do Erro / Advertência", "", true},
    {"RESOLVER", "Como Resolver", "", true},
    {"REGISTRO", "N.º da Linha", ""},
    {"DATA", "Data de Geração", "00/00/0000"},
    {"HORA", "Hora", "00:00:00"},
};

} // namespace TFRM_GERA2026_

TFRM_GERA2026::TFRM_GERA2026(QWidget* parent) : TForm(parent)
{
    // FormCreate
    setObjectName(QStringLiteral("FRM_GERA2026"));
    setWindowTitle(TFRM_GERA2026_::kTitulo);
    setAttribute(Qt::WA_DeleteOnClose);
    m_dm = std::make_unique<TdmGERA2026>();
    m_dmLog = std::make_unique<TdmLogErros>();
    m_dm->dmLogErros = m_dmLog.get();
    montaTela();
    m_modeloLog = new TDataSetModel(&m_dm->CdsLog, this);
    DBGrid1->setModel(m_modeloLog);
    connect(m_modeloLog, &QAbstractItemModel::modelReset, this, [this] { arrumaColunasLog(); });
    connect(m_modeloLog, &QAbstractItemModel::layoutChanged, this, [this] { arrumaColunasLog(); });
    arrumaColunasLog();
    montaTTela();
    chkRemoverArq->setChecked(true);
    RzCheckBoxCtrlRemessaNovo->show();
    RzCheckBoxCtrlRemessaNovo->setChecked(true);
    RzCheckBoxCtrlRemessaNovo->setEnabled(false);
    FRM_GERA2026 = this;
}

TFRM_GERA2026::~TFRM_GERA2026()
{
    // FormDestroy
    if (FRM_GERA2026 == this)
        FRM_GERA2026 = nullptr;
    DBGrid1->setModel(nullptr);
    delete m_modeloLog;
    m_modeloLog = nullptr;
    m_dm->tela = {};
    m_dm->dmLogErros = nullptr;
}

void TFRM_GERA2026::montaTela()
{
    auto* raiz = new QVBoxLayout(this);
    PageGeral = new QTabWidget;
    PageGeral->setObjectName(QStringLiteral("PageGeral"));
    TabGeracao = montaGeracao();
    TabErros = montaErros();
    TabArquivos = montaArquivos();
    TabSQL = new QWidget;
    {
        auto* l = new QVBoxLayout(TabSQL);
        Memo1 = new QPlainTextEdit;
        Memo1->setObjectName(QStringLiteral("Memo1"));
        Memo1->setReadOnly(true);
        l->addWidget(Memo1);
        auto* tudo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_A), Memo1);
        tudo->setContext(Qt::WidgetShortcut);
        connect(tudo, &QShortcut::activated, Memo1, &QPlainTextEdit::selectAll);
    }
    TabParametros = montaParametros();
    PageGeral->addTab(TabGeracao, QStringLiteral("Geração de Arquivos"));
    PageGeral->addTab(TabErros, QStringLiteral("Log de Erros"));
    PageGeral->addTab(TabArquivos, QStringLiteral("Escolha os Arquivos"));
    PageGeral->addTab(TabSQL, QStringLiteral("SQL do Arquivo"));
    PageGeral->addTab(TabParametros, QStringLiteral("Parâmetros"));
    raiz->addWidget(PageGeral, 1);

    auto* barra = new QHBoxLayout;
    chkRemoverArq = new QCheckBox(QStringLiteral("Remover arquivos da pasta após zipar?"));
    chkRemoverArq->setObjectName(QStringLiteral("chkRemoverArq"));
    LbAmbienteTeste = new QLabel(QStringLiteral("AMBIENTE TESTE"));
    LbAmbienteTeste->setObjectName(QStringLiteral("LbAmbienteTeste"));
    LbAmbienteTeste->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    LbAmbienteTeste->hide();
    BtnConfirma = new QPushButton(QStringLiteral("&Iniciar Geração"));
    BtnConfirma->setObjectName(QStringLiteral("BtnConfirma"));
    BtnFechar = new QPushButton(QStringLiteral("Fechar"));
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    barra->addWidget(chkRemoverArq);
    barra->addWidget(LbAmbienteTeste);
    barra->addStretch(1);
    barra->addWidget(BtnConfirma);
    barra->addWidget(BtnFechar);
    raiz->addLayout(barra);
    connect(BtnConfirma, &QPushButton::clicked, this, [this] { BtnConfirmaClick(); });
    connect(BtnFechar, &QPushButton::clicked, this, [this] { BtnFecharClick(); });
}

QWidget* TFRM_GERA2026::montaGeracao()
{
    using TFRM_GERA2026_::grupo;
    auto* pagina = new QWidget;
    auto* l = new QVBoxLayout(pagina);
    auto* cabecalho = new QLabel(QStringLiteral("Gerador de Arquivos SICOM - 2026"));
    QFont f = cabecalho->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    cabecalho->setFont(f);
    l->addWidget(cabecalho);

    auto* g = new QGridLayout;
    ComboTipo = new QComboBox;
    ComboTipo->setObjectName(QStringLiteral("ComboTipo"));
    for (const TTipoGeracaoAno& t : Perfil2026().tipos)
        ComboTipo->addItem(t.nome);
    ComboTipo->setCurrentIndex(-1);
    lblVersaoLayout = new QLabel;
    lblVersaoLayout->setObjectName(QStringLiteral("lblVersaoLayout"));
    auto* tipo = new QWidget;
    {
        auto* h = new QHBoxLayout(tipo);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(ComboTipo, 1);
        h->addWidget(lblVersaoLayout);
    }
    g->addWidget(grupo(QStringLiteral("  Tipo de Geração  "), tipo), 0, 0);

    ComboMes = new QComboBox;
    ComboMes->setObjectName(QStringLiteral("ComboMes"));
    for (const char* m : {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO", "04 - ABRIL", "05 - MAIO", "06 - JUNHO",
                          "07 - JULHO", "08 - AGOSTO", "09 - SETEMBRO", "10 - OUTUBRO", "11 - NOVEMBRO",
                          "12 - DEZEMBRO"})
        ComboMes->addItem(QString::fromUtf8(m));
    ComboMes->setCurrentIndex(-1);
    g->addWidget(grupo(QStringLiteral("  Selecione a Referência  "), ComboMes), 0, 1);

    ComboLRF = new QComboBox;
    ComboLRF->setObjectName(QStringLiteral("ComboLRF"));
    ComboLRF->addItem(QStringLiteral("1 - SEMESTRAL"));
    ComboLRF->addItem(QStringLiteral("2 - NÃO SEMESTRAL"));
    ComboLRF->setCurrentIndex(-1);
    ComboLRF->setToolTip(QStringLiteral("Obrigatório para municípios com menos de 50.000 habitantes; usado pelos "
                                        "arquivos dos instrumentos de planejamento"));
    g->addWidget(grupo(QStringLiteral("  Relatórios da LRF  "), ComboLRF), 0, 2);

    auto* sequencias = new QWidget;
    {
        auto* h = new QHBoxLayout(sequencias);
        h->setContentsMargins(0, 0, 0, 0);
        pnlSequencia = new QWidget;
        pnlSequencia->setObjectName(QStringLiteral("pnlSequencia"));
        auto* hs = new QHBoxLayout(pnlSequencia);
        hs->setContentsMargins(0, 0, 0, 0);
        hs->addWidget(new QLabel(QStringLiteral("Código Sequencial da Remessa ")));
        edtSequencia = TFRM_GERA2026_::soDigitos(3);
        edtSequencia->setObjectName(QStringLiteral("edtSequencia"));
        hs->addWidget(edtSequencia);
        RzCheckBoxCtrlRemessaNovo = new QCheckBox(QStringLiteral("gerar pelo Controle de Remessas (novo)"));
        hs->addWidget(RzCheckBoxCtrlRemessaNovo);
        // Sits where pnlSequencia sits: only one of them is ever shown.
        pnSequenciaDesfor = new QWidget;
        pnSequenciaDesfor->setObjectName(QStringLiteral("pnSequenciaDesfor"));
        auto* hc = new QHBoxLayout(pnSequenciaDesfor);
        hc->setContentsMargins(0, 0, 0, 0);
        hc->addWidget(new QLabel(QStringLiteral("Sequencial da Remessa CAD. BASICO")));
        edtSequenciaCadbas = TFRM_GERA2026_::soDigitos(3);
        edtSequenciaCadbas->setObjectName(QStringLiteral("edtSequenciaCadbas"));
        hc->addWidget(edtSequenciaCadbas);
        h->addWidget(pnSequenciaDesfor);
        h->addWidget(pnlSequencia);
        h->addStretch(1);
        pnlSequencia->hide();
        pnSequenciaDesfor->hide();
    }
    g->addWidget(sequencias, 1, 0, 1, 3);

    ComboMUN = new QComboBox;
    ComboMUN->setObjectName(QStringLiteral("ComboMUN"));
    QFont fixa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixa.setBold(true);
    ComboMUN->setFont(fixa);
    ComboMUN->addItems(MunicipiosTCE());
    ComboMUN->setCurrentIndex(-1);
    g->addWidget(grupo(QStringLiteral("  Selecione o Cod. do TCE do Município  "), ComboMUN), 2, 0);

    auto* entidade = new QWidget;
    {
        auto* h = new QHBoxLayout(entidade);
        h->setContentsMargins(0, 0, 0, 0);
        EdEmpresa = new QLineEdit;
        EdEmpresa->setObjectName(QStringLiteral("EdEmpresa"));
        EdEmpresa->setMaximumWidth(80);
        BtnEntidade = new QPushButton(QStringLiteral("..."));
        BtnEntidade->setObjectName(QStringLiteral("BtnEntidade"));
        BtnEntidade->setMaximumWidth(30);
        LblNome = new QLabel;
        LblNome->setObjectName(QStringLiteral("LblNome"));
        h->addWidget(EdEmpresa);
        h->addWidget(BtnEntidade);
        h->addWidget(LblNome, 1);
    }
    g->addWidget(grupo(QStringLiteral("  Entidade Contábil  "), entidade), 2, 1, 1, 2);

    auto* pasta = new QWidget;
    {
        auto* h = new QHBoxLayout(pasta);
        h->setContentsMargins(0, 0, 0, 0);
        Edpasta = new QLineEdit;
        Edpasta->setObjectName(QStringLiteral("Edpasta"));
        RzBitBtn1 = new QPushButton(QStringLiteral("..."));
        RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
        RzBitBtn1->setMaximumWidth(30);
        h->addWidget(Edpasta, 1);
        h->addWidget(RzBitBtn1);
    }
    g->addWidget(grupo(QStringLiteral("  Salvar Arquivos em  "), pasta), 3, 0, 1, 3);

    chLicitacao = new QCheckBox(QStringLiteral("Não Exportar Nº de Licitação nos Empenhos"));
    chLicitacao->setObjectName(QStringLiteral("chLicitacao"));
    chLicitacao->hide();
    chAmbiente = new QCheckBox(QStringLiteral("Ambiente Teste"));
    chAmbiente->setObjectName(QStringLiteral("chAmbiente"));
    chAmbiente->hide();

    auto* validado = new QWidget;
    {
        auto* h = new QHBoxLayout(validado);
        h->setContentsMargins(0, 0, 0, 0);
        EditArquivoValidado = new QLineEdit;
        EditArquivoValidado->setObjectName(QStringLiteral("EditArquivoValidado"));
        RzBitBtnLocalizarArqValidado = new QPushButton(QStringLiteral("..."));
        RzBitBtnLocalizarArqValidado->setMaximumWidth(30);
        h->addWidget(EditArquivoValidado, 1);
        h->addWidget(RzBitBtnLocalizarArqValidado);
    }
    RzGroupBox3 = grupo(QStringLiteral(" Selecione o arquivo original validado (fins de comparação p/gerar remessa "
                                       "retificadora) "),
                        validado);
    RzGroupBox3->setObjectName(QStringLiteral("RzGroupBox3"));
    RzGroupBox3->hide();
    g->addWidget(RzGroupBox3, 4, 0, 1, 3);

    auto* opcoes = new QWidget;
    {
        auto* h = new QHBoxLayout(opcoes);
        h->setContentsMargins(0, 0, 0, 0);
        ckApenasLog = new QCheckBox(QStringLiteral("Gerar Apenas Log de Erros"));
        ckApenasLog->setObjectName(QStringLiteral("ckApenasLog"));
        ckbGerarConsolidado = new QCheckBox(QStringLiteral("Gerar Consolidado"));
        ckbGerarConsolidado->setObjectName(QStringLiteral("ckbGerarConsolidado"));
        chkAtualizaSaldo = new QCheckBox(QStringLiteral("Atualizar Saldos antes de Gerar (Processo mais demorado)"));
        chkAtualizaSaldo->setObjectName(QStringLiteral("chkAtualizaSaldo"));
        chkApenasObras = new QCheckBox(QStringLiteral("Gerar Apenas Proc. de \"Obras e Serviços de Engenharia\"  e "
                                                      "\"Compras para obras e/ou serviços de engenharia\""));
        chkApenasObras->setObjectName(QStringLiteral("chkApenasObras"));
        for (QCheckBox* c : {ckApenasLog, ckbGerarConsolidado, chkAtualizaSaldo, chkApenasObras})
            h->addWidget(c);
        h->addWidget(chLicitacao);
        h->addWidget(chAmbiente);
        h->addStretch(1);
        ckbGerarConsolidado->hide();
        chkAtualizaSaldo->hide();
        chkApenasObras->hide();
    }
    g->addWidget(grupo(QStringLiteral("  Opções de Geração"), opcoes), 5, 0, 1, 3);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    l->addLayout(g);

    LstArqs = new QTreeWidget;
    LstArqs->setObjectName(QStringLiteral("LstArqs"));
    l->addWidget(LstArqs, 1);

    auto* legenda = new QHBoxLayout;
    const QStringList textos = TListaArquivosQt::Legendas();
    // The legend in the order the user reads it: clean first.
    for (int i : {1, 0, 2, 3, 4}) {
        auto* img = new QLabel;
        img->setPixmap(TListaArquivosQt::Imagem(i).pixmap(16, 16));
        legenda->addWidget(img);
        legenda->addWidget(new QLabel(textos[i]));
        legenda->addSpacing(12);
    }
    legenda->addStretch(1);
    LabContaErros = new QLabel(QStringLiteral("..."));
    LabContaErros->setObjectName(QStringLiteral("LabContaErros"));
    LabContaErros->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabContaErros->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    legenda->addWidget(LabContaErros);
    l->addLayout(legenda);

    auto* progresso = new QGridLayout;
    LabRegAtu = new QLabel(QStringLiteral("Registro Atual"));
    LabRegAtu->setObjectName(QStringLiteral("LabRegAtu"));
    ProgParcial = new QProgressBar;
    ProgParcial->setObjectName(QStringLiteral("ProgParcial"));
    LabArqATU = new QLabel(QStringLiteral("Arquivo Atual"));
    LabArqATU->setObjectName(QStringLiteral("LabArqATU"));
    ProgTotal = new QProgressBar;
    ProgTotal->setObjectName(QStringLiteral("ProgTotal"));
    for (QProgressBar* b : {ProgParcial, ProgTotal}) {
        b->setRange(0, 100);
        b->setValue(0);
    }
    progresso->addWidget(LabRegAtu, 0, 0);
    progresso->addWidget(ProgParcial, 1, 0);
    progresso->addWidget(LabArqATU, 2, 0);
    progresso->addWidget(ProgTotal, 3, 0);
    l->addLayout(progresso);

    connect(ComboTipo, &QComboBox::currentIndexChanged, this, [this] { ComboTipoChange(); });
    connect(edtSequencia, &QLineEdit::textChanged, this, [this] { mostraArquivoValidado(); });
    // The user's choice only: restoring the saved option is no change of it.
    connect(ComboLRF, &QComboBox::activated, this, [this] { m_dm->mudaComboLRF(); });
    connect(chAmbiente, &QCheckBox::toggled, this, [this](bool marcado) { m_dm->ckAmbienteTesteClick(marcado); });
    connect(BtnEntidade, &QPushButton::clicked, this, [this] { BtnEntidadeClick(); });
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    connect(RzBitBtnLocalizarArqValidado, &QPushButton::clicked, this,
            [this] { RzBitBtnLocalizarArqValidadoClick(); });
    for (QWidget* w : std::initializer_list<QWidget*>{ComboTipo, ComboMes, ComboLRF, ComboMUN, Edpasta, EdEmpresa})
        w->installEventFilter(this);
    return pagina;
}

QWidget* TFRM_GERA2026::montaErros()
{
    auto* pagina = new QWidget;
    auto* l = new QVBoxLayout(pagina);
    auto* filtros = new QHBoxLayout;
    ComboFiltroErro = new QComboBox;
    ComboFiltroErro->setObjectName(QStringLiteral("ComboFiltroErro"));
    ComboFiltroErro->addItems(TdmLogErros::OpcoesStatus());
    ComboFiltroErro->setCurrentIndex(-1);
    ComboXML = new QComboBox;
    ComboXML->setObjectName(QStringLiteral("ComboXML"));
    ComboXML->addItem(QStringLiteral("TODOS"));
    ComboXML->setCurrentIndex(0);
    ComboXML->setMinimumWidth(150);
    BtnImprimir = new QPushButton(QStringLiteral("Imprimir"));
    BtnImprimir->setObjectName(QStringLiteral("BtnImprimir"));
    filtros->addWidget(new QLabel(QStringLiteral("Filtrar por: ")));
    filtros->addWidget(ComboFiltroErro);
    filtros->addWidget(new QLabel(QStringLiteral("Arquivo:")));
    filtros->addWidget(ComboXML);
    filtros->addStretch(1);
    filtros->addWidget(BtnImprimir);
    l->addLayout(filtros);
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Two lines a row: the messages read whole; the memo below shows a longer one.
    DBGrid1->setWordWrap(true);
    DBGrid1->verticalHeader()->setDefaultSectionSize(2 * DBGrid1->fontMetrics().lineSpacing() + 6);
    DBGrid1->installEventFilter(this);
    l->addWidget(DBGrid1, 1);
    Memo3 = new QPlainTextEdit;
    Memo3->setObjectName(QStringLiteral("Memo3"));
    Memo3->setReadOnly(true);
    Memo3->setMaximumHeight(90);
    l->addWidget(Memo3);
    connect(ComboFiltroErro, &QComboBox::currentIndexChanged, this, [this] { ComboFiltroChange(); });
    connect(ComboXML, &QComboBox::currentIndexChanged, this, [this] { ComboFiltroChange(); });
    connect(BtnImprimir, &QPushButton::clicked, this, [this] { BtnImprimirClick(); });
    connect(DBGrid1, &QTableView::clicked, this, [this] { mostraCelula(); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (TField* campo = m_modeloLog->fieldAt(coluna))
            Ordena_Grid(DBGrid1, &m_dm->CdsLog, campo->FieldName());
    });
    return pagina;
}

QWidget* TFRM_GERA2026::montaArquivos()
{
    auto* pagina = new QWidget;
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(new QLabel(QStringLiteral("Escolha os Arquivos a serem gerados. (Opcional)")));
    CheckTXT = new QListWidget;
    CheckTXT->setObjectName(QStringLiteral("CheckTXT"));
    CheckTXT->setFlow(QListView::TopToBottom);
    CheckTXT->setWrapping(true);
    CheckTXT->setResizeMode(QListView::Adjust);
    // Two columns, each half the list; a long title takes a second line.
    CheckTXT->setWordWrap(true);
    CheckTXT->setItemDelegate(new TFRM_GERA2026_::TDelegadoDuasColunas(CheckTXT));
    l->addWidget(CheckTXT, 1);
    auto* barra = new QHBoxLayout;
    barra->addWidget(new QLabel(QStringLiteral("Marcar/Desmarcar Arquivos:")));
    ckLicit = new QCheckBox(QStringLiteral("Licitação"));
    ckContas = new QCheckBox(QStringLiteral("Contabilidade"));
    ckFrota = new QCheckBox(QStringLiteral("Frota"));
    CheckBoxTXT = new QCheckBox(QStringLiteral("Todos"));
    CheckBoxTXT->setObjectName(QStringLiteral("CheckBoxTXT"));
    CheckBoxTXT->setChecked(true);
    barra->addStretch(1);
    for (QCheckBox* c : {ckLicit, ckContas, ckFrota, CheckBoxTXT})
        barra->addWidget(c);
    l->addLayout(barra);
    connect(CheckBoxTXT, &QCheckBox::clicked, this, [this] { CheckBoxTXTClick(); });
    connect(ckContas, &QCheckBox::clicked, this, [this] { ckContasClick(); });
    connect(ckFrota, &QCheckBox::clicked, this, [this] { ckFrotaClick(); });
    connect(ckLicit, &QCheckBox::clicked, this, [this] { ckLicitClick(); });
    return pagina;
}

QWidget* TFRM_GERA2026::montaParametros()
{
    auto* pagina = new QWidget;
    auto* l = new QVBoxLayout(pagina);
    auto* tamanhos = new QGroupBox(QStringLiteral("Tamanho dos campos"));
    {
        auto* g = new QGridLayout(tamanhos);
        edtTamanhoEmpenho = TFRM_GERA2026_::soDigitos(2);
        edtTamanhoEmpenho->setObjectName(QStringLiteral("edtTamanhoEmpenho"));
        edtTamanhoLiq = TFRM_GERA2026_::soDigitos(2);
        edtTamanhoLiq->setObjectName(QStringLiteral("edtTamanhoLiq"));
        g->addWidget(new QLabel(QStringLiteral("Empenho")), 0, 0);
        g->addWidget(edtTamanhoEmpenho, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Liquidação")), 1, 0);
        g->addWidget(edtTamanhoLiq, 1, 1);
        g->setColumnStretch(2, 1);
    }
    l->addWidget(tamanhos);
    auto* edital = new QGroupBox(QStringLiteral("Edital de Licitação"));
    {
        auto* v = new QVBoxLayout(edital);
        v->addWidget(new QLabel(QStringLiteral("Link de publicação dos documentos que compõe a licitação ")));
        edtLinkEdital = new QLineEdit;
        edtLinkEdital->setObjectName(QStringLiteral("edtLinkEdital"));
        edtLinkEdital->setMaxLength(200);
        v->addWidget(edtLinkEdital);
    }
    l->addWidget(edital);
    auto* forcar = new QGroupBox(QStringLiteral(" EDITAL:  forçar tipo de cadastro dos registros: "));
    {
        auto* h = new QHBoxLayout(forcar);
        rbAutomatico = new QRadioButton(QStringLiteral("Automático"));
        rbCadastroInicial = new QRadioButton(QStringLiteral("1 - Cadastro inicial"));
        rbRetificacao = new QRadioButton(QStringLiteral("2 - Retificação"));
        rbAutomatico->setChecked(true);
        h->addWidget(rbAutomatico);
        h->addWidget(rbCadastroInicial);
        h->addWidget(rbRetificacao);
        h->addStretch(1);
    }
    l->addWidget(forcar);
    l->addStretch(1);
    edtTamanhoEmpenho->installEventFilter(this);
    edtTamanhoLiq->installEventFilter(this);
    return pagina;
}

void TFRM_GERA2026::montaTTela()
{
    auto guarda = [this](TControleTela* c) {
        m_controles.emplace_back(c);
        return c;
    };
    TTela& t = m_dm->tela;
    t.lblErros = guarda(new TRotuloQt(LabContaErros));
    t.lblAmbTeste = guarda(new TRotuloQt(LbAmbienteTeste));
    t.comboXML = guarda(new TComboQt(ComboXML));
    t.progTotal = guarda(new TBarraQt(ProgTotal));
    t.progParcial = guarda(new TBarraQt(ProgParcial));
    t.LstArqs = guarda(new TListaArquivosQt(LstArqs));
    t.iLst = -1;
    t.lblArqAtual = guarda(new TRotuloQt(LabArqATU));
    t.lblRegAtual = guarda(new TRotuloQt(LabRegAtu));
    t.checkTXT = guarda(new TCheckListQt(CheckTXT));
    t.chkRemoverArq = guarda(new TCheckBoxQt(chkRemoverArq));
    t.comboTIPO = guarda(new TComboQt(ComboTipo));
    t.comboMUN = guarda(new TComboQt(ComboMUN));
    t.edPasta = guarda(new TEditQt(Edpasta));
    t.comboLRF = guarda(new TComboQt(ComboLRF));
    t.comboMES = guarda(new TComboQt(ComboMes));
    t.btnConfirma = guarda(new TBotaoQt(BtnConfirma));
    t.btnFechar = guarda(new TBotaoQt(BtnFechar));
    t.Memo1 = guarda(new TMemoQt(Memo1));
    t.chLicitacao = guarda(new TCheckBoxQt(chLicitacao));
}

void TFRM_GERA2026::arrumaColunasLog()
{
    // Titles set here reset the model once more.
    if (m_arrumando)
        return;
    const QScopedValueRollback<bool> guarda(m_arrumando, true);
    QHeaderView* h = DBGrid1->horizontalHeader();
    const int n = m_modeloLog->columnCount();
    for (int c = 0; c < n; ++c)
        DBGrid1->setColumnHidden(c, true);
    int visual = 0;
    int colunaStatus = -1;
    for (const auto& col : TFRM_GERA2026_::kColunasLog) {
        for (int c = 0; c < n; ++c) {
            TField* campo = m_modeloLog->fieldAt(c);
            if (!campo || campo->FieldName().compare(QLatin1String(col.campo), Qt::CaseInsensitive) != 0)
                continue;
            DBGrid1->setColumnHidden(c, false);
            if (visual == 0)
                colunaStatus = c;
            if (campo->DisplayLabel() != QString::fromUtf8(col.titulo))
                campo->setDisplayLabel(QString::fromUtf8(col.titulo));
            h->setSectionResizeMode(c, col.estica ? QHeaderView::Stretch : QHeaderView::Interactive);
            if (!col.estica)
                h->resizeSection(c, DBGrid1->fontMetrics().horizontalAdvance(QString::fromUtf8(col.amostra)) + 16);
            h->moveSection(h->visualIndex(c), visual++);
            if (visual == 1 && !m_delegadoStatus)
                m_delegadoStatus = new TFRM_GERA2026_::TDelegadoStatus(DBGrid1);
        }
    }
    for (int o = 0; o < n; ++o)
        DBGrid1->setItemDelegateForColumn(o, o == colunaStatus ? m_delegadoStatus : nullptr);
    Titulos_Inteiros(DBGrid1);
}

void TFRM_GERA2026::showEvent(QShowEvent* e)
{
    TForm::showEvent(e);
    if (!m_mostrada) {
        m_mostrada = true;
        FormShow();
    }
}

void TFRM_GERA2026::closeEvent(QCloseEvent* e)
{
    // Closing in the middle of a run would free the engine under it.
    if (m_executando) {
        e->ignore();
        return;
    }
    TForm::closeEvent(e);
}

bool TFRM_GERA2026::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusOut) {
        if (o == EdEmpresa && !m_pesquisando)
            EdEmpresaExit();
        else if (o == edtTamanhoEmpenho)
            edtTamanhoEmpenhoExit();
        else if (o == edtTamanhoLiq)
            edtTamanhoLiqExit();
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (o == EdEmpresa) {
            if (enter || k->key() == Qt::Key_Down) {
                focusNextChild();
                return true;
            }
            if (k->key() == Qt::Key_Up) {
                focusPreviousChild();
                return true;
            }
        } else if (enter && (o == ComboTipo || o == ComboMes || o == ComboLRF || o == ComboMUN || o == Edpasta)) {
            focusNextChild();
            return true;
        }
    } else if (e->type() == QEvent::KeyRelease && o == DBGrid1) {
        mostraCelula();
    }
    return TForm::eventFilter(o, e);
}

void TFRM_GERA2026::FormShow()
{
    PageGeral->setTabVisible(PageGeral->indexOf(TabErros), false);
    PageGeral->setTabVisible(PageGeral->indexOf(TabSQL), false);
    PageGeral->setCurrentIndex(0);
    m_dm->iniciaForm();
    LbAmbienteTeste->hide();
    restauraParametros();
    BtnFechar->setText(QStringLiteral("Fechar"));
}

QWidget* TFRM_GERA2026::controleEscolha(TChaveEscolha chave) const
{
    switch (chave) {
    case TChaveEscolha::MUNICIPIO: return ComboMUN;
    case TChaveEscolha::CAMINHO: return Edpasta;
    case TChaveEscolha::ENTIDADE: return EdEmpresa;
    case TChaveEscolha::MES: return ComboMes;
    case TChaveEscolha::TIPODOC: return ComboTipo;
    case TChaveEscolha::TIPOLRF: return ComboLRF;
    case TChaveEscolha::CHLICITACAO: return chLicitacao;
    case TChaveEscolha::TAMANHO_EMP: return edtTamanhoEmpenho;
    case TChaveEscolha::TAMANHO_LIQ: return edtTamanhoLiq;
    case TChaveEscolha::SEQ_REMESSA_MES: return edtSequencia;
    case TChaveEscolha::SEQ_REMESSA_CADBAS: return edtSequenciaCadbas;
    case TChaveEscolha::LINK_EDITAL: return edtLinkEdital;
    default: return nullptr;
    }
}

void TFRM_GERA2026::restauraParametros()
{
    const auto& chaves = Perfil2026().escolhas;
    const TParametrosGerador p = TParametrosGerador::Ler(chaves);
    for (TChaveEscolha c : chaves) {
        if (c == TChaveEscolha::MES)
            continue;
        // The type change runs once, after the entity lookup.
        const QSignalBlocker b(ComboTipo);
        TEscolhaQt::Mostrar(controleEscolha(c), p.valor(c));
    }
    EdEmpresaExit();
    ComboTipoChange();
    CheckBoxTXTClick();
    BtnConfirma->setEnabled(true);
    // Last: "13" exists by now when BALANCETE was saved.
    TEscolhaQt::Mostrar(ComboMes, p.valor(TChaveEscolha::MES));
}

void TFRM_GERA2026::gravaParametros()
{
    const auto& chaves = Perfil2026().escolhas;
    TParametrosGerador p;
    for (TChaveEscolha c : chaves)
        p.definir(c, TEscolhaQt::Valor(controleEscolha(c)));
    p.Gravar(chaves);
}

void TFRM_GERA2026::ComboTipoChange()
{
    for (QCheckBox* c : {ckLicit, ckContas, ckFrota})
        c->hide();
    const int tipo = ComboTipo->currentIndex();
    using T = TdmGERA2026;
    ComboMes->setEnabled(tipo == T::tAIP || tipo == T::tAM || tipo == T::tBALANCETE || tipo == T::tEDITAL
                         || tipo == T::tOBRA);
    ComboLRF->setEnabled(tipo == T::tIP || tipo == T::tDCASP);
    CheckTXT->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{pnlSequencia, pnSequenciaDesfor, ckbGerarConsolidado,
                                                      chkAtualizaSaldo, chkApenasObras, RzGroupBox3})
        w->hide();
    const int treze = ComboMes->findText(QStringLiteral("13"));
    if (treze >= 0) {
        if (ComboMes->currentIndex() == treze)
            ComboMes->setCurrentIndex(-1);
        ComboMes->removeItem(treze);
    }
    const auto& tipos = Perfil2026().tipos;
    QString versao;
    if (tipo >= 0 && size_t(tipo) < tipos.size()) {
        versao = tipos[size_t(tipo)].versaoLayout;
        for (const QString& t : tipos[size_t(tipo)].itens) {
            auto* item = new QListWidgetItem(t, CheckTXT);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            item->setCheckState(Qt::Unchecked);
        }
    }
    switch (tipo) {
    case T::tAM:
        ckContas->show();
        ckFrota->show();
        break;
    case T::tBALANCETE:
        ComboMes->addItem(QStringLiteral("13"));
        chkAtualizaSaldo->show();
        break;
    case T::tDCASP:
        ckbGerarConsolidado->show();
        break;
    case T::tEDITAL:
        pnlSequencia->show();
        chkApenasObras->show();
        break;
    case T::tBASICO:
        pnSequenciaDesfor->show();
        edtSequenciaCadbas->setText(m_dm->getSequencia_Cad_Basico());
        break;
    default:
        break;
    }
    lblVersaoLayout->setText(versao);
    mostraArquivoValidado();
    // The files of the run before belong to another type.
    if (!m_executando)
        m_dm->Limpar_Lista();
    CheckBoxTXTClick();
}

void TFRM_GERA2026::marcaItem(QListWidgetItem* item, bool marcado)
{
    if (TFRM_GERA2026_::vetado(item->text())) {
        item->setFlags(item->flags() & ~Qt::ItemIsEnabled & ~Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        return;
    }
    item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

void TFRM_GERA2026::CheckBoxTXTClick()
{
    const bool marcado = CheckBoxTXT->isChecked();
    for (int i = 0; i < CheckTXT->count(); ++i)
        marcaItem(CheckTXT->item(i), marcado);
    for (QCheckBox* c : {ckLicit, ckContas, ckFrota})
        c->setChecked(marcado);
}

const QStringList& TFRM_GERA2026::CodigosContabilidade()
{
    static const QStringList c = {
        QStringLiteral("CONSOR"), QStringLiteral("PAREC"),    QStringLiteral("REC"),      QStringLiteral("ARC"),
        QStringLiteral("LAO"),    QStringLiteral("AOC"),      QStringLiteral("CONV"),     QStringLiteral("CTB"),
        QStringLiteral("CONCIBANC"), QStringLiteral("CAIXA"), QStringLiteral("CUTE"),     QStringLiteral("EMP"),
        QStringLiteral("ANL"),    QStringLiteral("RSP"),      QStringLiteral("LQD"),      QStringLiteral("ALQ"),
        QStringLiteral("EXT"),    QStringLiteral("AEX"),      QStringLiteral("OPS"),      QStringLiteral("SUPDEF"),
        QStringLiteral("AOP"),    QStringLiteral("OBELAC"),   QStringLiteral("AOB"),      QStringLiteral("NTF"),
        QStringLiteral("DDC"),    QStringLiteral("PARPPS"),   QStringLiteral("DCLRF"),    QStringLiteral("CRONEM"),
        QStringLiteral("METAREAL"), QStringLiteral("IDERP"),  QStringLiteral("CONGE"),    QStringLiteral("DIPR"),
        QStringLiteral("TCE")};
    return c;
}

void TFRM_GERA2026::marcaSetor(const QStringList& codigos, bool marcado)
{
    for (int i = 0; i < CheckTXT->count(); ++i) {
        QListWidgetItem* item = CheckTXT->item(i);
        for (const QString& c : codigos)
            if (item->text().contains(c, Qt::CaseSensitive)) {
                marcaItem(item, marcado);
                break;
            }
    }
}

void TFRM_GERA2026::ckContasClick() { marcaSetor(CodigosContabilidade(), ckContas->isChecked()); }
void TFRM_GERA2026::ckFrotaClick() { marcaSetor({QStringLiteral("CVC")}, ckFrota->isChecked()); }
void TFRM_GERA2026::ckLicitClick() { marcaSetor({QStringLiteral("CONTRATOS")}, ckLicit->isChecked()); }

void TFRM_GERA2026::EdEmpresaExit()
{
    m_dm->CodigoSicom.clear();
    LblNome->clear();
    const QString codigo = EdEmpresa->text().trimmed();
    if (codigo.isEmpty() || !DM) {
        mostraArquivoValidado();
        return;
    }
    bool numero = false;
    const int empresa = codigo.toInt(&numero);
    bool achou = false;
    if (numero) {
        if (!DM->Conexao.Connected())
            DM->Conexao.Open();
        TFDQuery q;
        q.setConnection(&DM->Conexao);
        q.setSQL(QStringLiteral(
                     "SELECT E.CGC, E.TIPO, E.NOME, E.CODAUDESP, E.COD_UNID, "
                     "COALESCE(NULLIF(TRIM(E.CODIGO_ORG), ''), E.ORGAO_RESPLIC) AS ORGAO_RESPLIC, "
                     "COALESCE(NULLIF(TRIM(U.CODTCE), ''), U.ORGAO || '0' || U.UNIDADE) AS UNID_RESPLIC "
                     "FROM TABEMPRESA E LEFT JOIN TABUNIDADE U ON U.CODLO = E.UNID_RESPLIC AND U.DB = E.DB "
                     "WHERE E.EMPRESA = :EMPRESA")
                 + DM->CadCli->FiltraDB(QStringLiteral("E"), QStringLiteral("AND")));
        q.ParamByName(QStringLiteral("EMPRESA")).setAsInteger(empresa);
        q.Open();
        if (!q.IsEmpty()) {
            achou = true;
            LblNome->setText(q.FieldByName(QStringLiteral("NOME")).AsString());
            QString sicom = q.FieldByName(QStringLiteral("CODAUDESP")).AsString().remove(QLatin1Char(' '));
            if (sicom.size() < 2)
                sicom = sicom.rightJustified(2, QLatin1Char('0'));
            m_dm->CodigoSicom = sicom;
            m_dm->CodOrgao_Resplic = q.FieldByName(QStringLiteral("ORGAO_RESPLIC")).AsString();
            m_dm->CodUnid_Resplic = q.FieldByName(QStringLiteral("UNID_RESPLIC")).AsString();
            m_dm->tipoOrgao = TdmGERA2026::PegaTipoOrgao(q.FieldByName(QStringLiteral("TIPO")).AsInteger());
            m_dm->cgcEntidade = q.FieldByName(QStringLiteral("CGC")).AsString();
        }
        q.Close();
    }
    if (!achou) {
        BtnEntidadeClick();
        return;
    }
    mostraArquivoValidado();
    if (ComboTipo->currentIndex() == TdmGERA2026::tAM
        && (m_dm->CodOrgao_Resplic.trimmed().isEmpty() || m_dm->CodUnid_Resplic.trimmed().isEmpty()))
        Mostra_Mensagem(TFRM_GERA2026_::kAvisoResponsaveis, mtWarning, {mbOK});
}

bool TFRM_GERA2026::pesquisaEmpresa(QString& empresa, QString& nome)
{
    return TFrmPesquisaEmpresa::Escolher(this, empresa, nome);
}

void TFRM_GERA2026::BtnEntidadeClick()
{
    // The picker takes the focus from the edit: that is no exit of it.
    m_pesquisando = true;
    QString empresa, nome;
    const bool ok = pesquisaEmpresa(empresa, nome);
    if (ok) {
        EdEmpresa->setText(empresa);
        LblNome->setText(nome);
    }
    if (EdEmpresa->isEnabled())
        EdEmpresa->setFocus();
    m_pesquisando = false;
    mostraArquivoValidado();
}

void TFRM_GERA2026::RzBitBtn1Click()
{
    QString pasta = DialogService().SelectDirectory(QString(), Edpasta->text(), this);
    if (pasta.isEmpty())
        return;
    if (!pasta.endsWith(QLatin1Char('\\')) && !pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('\\');
    Edpasta->setText(pasta);
}

void TFRM_GERA2026::RzBitBtnLocalizarArqValidadoClick()
{
    const QString inicio = EditArquivoValidado->text().isEmpty()
                               ? QCoreApplication::applicationDirPath()
                               : QFileInfo(EditArquivoValidado->text()).absolutePath();
    QFileDialog d(this, QStringLiteral("Selecionar arquivo CSV validado"), inicio,
                  QStringLiteral("Arquivos CSV (*.csv)"));
    d.setDefaultSuffix(QStringLiteral("csv"));
    d.setFileMode(QFileDialog::ExistingFile);
    if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
        EditArquivoValidado->setText(d.selectedFiles().first());
}

void TFRM_GERA2026::validaTamanho(QLineEdit* edit, const QString& mensagem)
{
    if (edit->text().trimmed().isEmpty())
        edit->setText(QStringLiteral("0"));
    bool ok = false;
    const int v = edit->text().trimmed().toInt(&ok);
    if (ok && v >= 0 && v <= 22)
        return;
    Mostra_Mensagem(mensagem, mtWarning, {mbOK});
    PageGeral->setCurrentWidget(TabParametros);
    edit->setFocus();
}

void TFRM_GERA2026::edtTamanhoEmpenhoExit()
{
    validaTamanho(edtTamanhoEmpenho,
                  QStringLiteral("Tamanho do número do empenho inválido. Informar um número entre 0 e 22"));
}

void TFRM_GERA2026::edtTamanhoLiqExit()
{
    validaTamanho(edtTamanhoLiq,
                  QStringLiteral("Tamanho do número da liquidação inválido. Informar um número entre 0 e 22"));
}

namespace TFRM_GERA2026_ {
int inteiro(const QString& texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return v;
}
} // namespace TFRM_GERA2026_

void TFRM_GERA2026::BtnConfirmaClick()
{
    // Re-enabled by a cancel while the run unwinds: no second run inside it.
    if (m_executando)
        return;
    gravaParametros();
    PageGeral->setCurrentIndex(0);
    Memo1->clear();
    TdmGERA2026& dm = *m_dm;
    dm.tipoDCASP = ckbGerarConsolidado->isChecked() ? QStringLiteral("CONSOLIDADO") : QStringLiteral("ISOLADO");
    dm.Apenas_Log = ckApenasLog->isChecked();
    dm.AtualizarSaldosAntes = chkAtualizaSaldo->isChecked();
    dm.ApenasObras = chkApenasObras->isChecked();
    dm.tamanhoEmp = TFRM_GERA2026_::inteiro(edtTamanhoEmpenho->text());
    dm.tamanhoLiq = TFRM_GERA2026_::inteiro(edtTamanhoLiq->text());
    dm.nroSeqRemessaMes = edtSequencia->text();
    dm.nroSeqRemessaCadBas = edtSequenciaCadbas->text();
    dm.linkEdital = edtLinkEdital->text();
    dm.arquivo_com_erro = false;
    if (EdEmpresa->text().trimmed().isEmpty()) {
        Mostra_Mensagem(QStringLiteral("Selecione a entidade!"), mtWarning, {mbOK});
        EdEmpresa->setFocus();
        return;
    }
    const QString ambiente = QStringLiteral("PRODUCAO");
    if (ComboTipo->currentIndex() == TdmGERA2026::tEDITAL && RzCheckBoxCtrlRemessaNovo->isChecked()) {
        if (!verificaRemessaEdital(ambiente))
            return;
    } else {
        EditArquivoValidado->clear();
    }
    const int forcar = rbCadastroInicial->isChecked() ? 1 : rbRetificacao->isChecked() ? 2 : 0;
    const int entidade = TFRM_GERA2026_::inteiro(EdEmpresa->text());
    bool ok = false;
    // Busy up to the end of the post-run steps, which use the engine too.
    const QScopedValueRollback<bool> ocupada(m_executando, true);
    try {
        ok = dm.confirmar(entidade, RzCheckBoxCtrlRemessaNovo->isChecked(), forcar, EditArquivoValidado->text(),
                          ambiente);
    } catch (...) {
        PageGeral->setTabVisible(PageGeral->indexOf(TabErros), true);
        // The run's own failure is what the user is to see.
        try {
            dm.Salvar(TMotorGerador::Arquivo_Log());
        } catch (...) {
        }
        try {
            dm.Fechar_Arquivo_Interrompido();
        } catch (...) {
        }
        throw;
    }
    if (!ok) {
        focaComponente(dm.ComponenteFocus);
        return;
    }
    posExecucao();
}

TFRM_GERA2026::TRemessaEdital TFRM_GERA2026::consultaRemessaEdital(const QString& ambiente)
{
    TRemessaEdital r;
    bool numero = false;
    const int empresa = EdEmpresa->text().trimmed().toInt(&numero);
    if (!DM || !numero)
        return r;
    if (!DM->Conexao.Connected())
        DM->Conexao.Open();
    TFDQuery q;
    q.setConnection(&DM->Conexao);
    q.setSQL(QStringLiteral(
        "SELECT R.NUMERO, UPPER(R.AMBIENTE) AS AMBIENTE, "
        "CASE WHEN EXISTS (SELECT 1 FROM GAVRO_CTRL_REMESSA F "
        "WHERE F.FK_GAVRO_CTRL_REMESSA = R.PK_GAVRO_CTRL_REMESSA) THEN 1 ELSE 0 END AS EH_RETIFICADORA "
        "FROM GAVRO_CTRL_REMESSA R "
        "WHERE R.EMPRESA = :EMPRESA AND R.NUMERO = :NUMERO")
        + TdmGERA2026::SQL_Da_Base(QStringLiteral("R")));
    q.ParamByName(QStringLiteral("EMPRESA")).setAsInteger(empresa);
    TdmGERA2026::Vincular_Base(q);
    const int seq = edtSequencia->text().trimmed().toInt(&numero);
    if (numero)
        q.ParamByName(QStringLiteral("NUMERO")).setAsInteger(seq);
    else
        q.ParamByName(QStringLiteral("NUMERO")).setValue(Variant());
    q.Open();
    if (q.IsEmpty())
        return r;
    r.existe = true;
    const QString alvo = ambiente.toUpper();
    q.First();
    bool achou = false;
    for (; !q.Eof(); q.Next())
        if (q.FieldByName(QStringLiteral("AMBIENTE")).AsString() == alvo) {
            achou = true;
            break;
        }
    if (!achou)
        q.First();
    r.ambienteConfere = q.FieldByName(QStringLiteral("AMBIENTE")).AsString().trimmed().toUpper() == alvo;
    r.retificadora = q.FieldByName(QStringLiteral("EH_RETIFICADORA")).AsInteger() == 1;
    return r;
}

void TFRM_GERA2026::mostraArquivoValidado()
{
    // Only a rectifying procurement-notice submission is compared with its original.
    bool mostra = false;
    if (ComboTipo->currentIndex() == TdmGERA2026::tEDITAL) {
        const TRemessaEdital r = consultaRemessaEdital(QStringLiteral("PRODUCAO"));
        mostra = r.existe && r.ambienteConfere && r.retificadora;
    }
    RzGroupBox3->setVisible(mostra);
}

bool TFRM_GERA2026::verificaRemessaEdital(const QString& ambiente)
{
    // A code that is no number is the conversion's error, as the run's.
    TFRM_GERA2026_::inteiro(EdEmpresa->text());
    const TRemessaEdital r = consultaRemessaEdital(ambiente);
    if (!r.existe) {
        Mostra_Mensagem(QStringLiteral("Código Sequencial não encontrado no Controle de Remessas (novo)!"), mtError,
                        {mbOK});
        return false;
    }
    if (!r.ambienteConfere) {
        Mostra_Mensagem(QStringLiteral("Remessa encontrada mas ambiente está divergente!"), mtError, {mbOK});
        return false;
    }
    if (!r.retificadora) {
        EditArquivoValidado->clear();
        return true;
    }
    const QString caminho = EditArquivoValidado->text();
    if (caminho.trimmed().isEmpty() || !QFileInfo(caminho).isFile()) {
        Mostra_Mensagem(QStringLiteral("Selecionar o arquivo original validado no SICOM para fins de comparação na "
                                       "geração da remessa retificadora!"),
                        mtError, {mbOK});
        RzGroupBox3->show();
        EditArquivoValidado->setFocus();
        return false;
    }
    const QString nome = QFileInfo(caminho).fileName().section(QLatin1Char('.'), 0, 0).toUpper();
    for (int i = 0; i < CheckTXT->count(); ++i) {
        QListWidgetItem* item = CheckTXT->item(i);
        if (!item->text().toUpper().contains(nome))
            continue;
        if (CheckBoxTXT->isChecked()) {
            CheckBoxTXT->setChecked(false);
            CheckBoxTXTClick();
        }
        QCoreApplication::processEvents();
        marcaItem(item, true);
        break;
    }
    return true;
}

void TFRM_GERA2026::posExecucao()
{
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // Every file of the run is done: both bars end full (a cancelled run shows where it stopped).
    if (!m_dm->Fechar)
        for (TControleTela* barra : {m_dm->tela.progParcial, m_dm->tela.progTotal})
            if (auto* b = dynamic_cast<TBarraQt*>(barra))
                b->Completar();
    TPosExecucao pos(*m_dm, ComboTipo->currentIndex(), EdEmpresa->text());
    const TPosExecucao::TResultado r = pos.Executar();
    // Where the package went: its folder in the caption.
    const QString pacote = r.pacote;
    setWindowTitle(r.pacoteCriado && QFileInfo::exists(pacote)
                       ? TFRM_GERA2026_::kTitulo + QStringLiteral(" - ")
                             + QDir::toNativeSeparators(QFileInfo(pacote).absolutePath())
                       : TFRM_GERA2026_::kTitulo);
    if (r.mostrarLog)
        PageGeral->setTabVisible(PageGeral->indexOf(TabErros), true);
    if (r.selecionarLog) {
        PageGeral->setCurrentWidget(TabErros);
        m_dm->CdsLog.First();
    }
    BtnConfirma->setEnabled(true);
    chkRemoverArq->setEnabled(true);
    QCoreApplication::processEvents();
    LabArqATU->clear();
    LabRegAtu->clear();
    BtnFechar->setText(QStringLiteral("Fechar"));
}

void TFRM_GERA2026::focaComponente(const QString& nome)
{
    if (nome.isEmpty())
        return;
    auto* w = findChild<QWidget*>(nome);
    if (!w || !w->isEnabled() || !w->isVisible() || w->focusPolicy() == Qt::NoFocus)
        return;
    // A control on another page: that page comes first.
    for (int i = 0; i < PageGeral->count(); ++i)
        if (PageGeral->widget(i)->isAncestorOf(w) && PageGeral->isTabVisible(i))
            PageGeral->setCurrentIndex(i);
    w->setFocus();
}

void TFRM_GERA2026::BtnFecharClick()
{
    if (BtnFechar->text() == QLatin1String("Fechar")) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
        return;
    }
    cancela();
    Mostra_Mensagem(QStringLiteral("Processo Cancelado!"), mtInformation, {mbOK});
    if (DM)
        DM->ShowCarregando(false, QStringLiteral("Aguarde..."));
}

void TFRM_GERA2026::cancela()
{
    BtnFechar->setText(QStringLiteral("Fechar"));
    m_dm->Fechar = true;
    BtnConfirma->setEnabled(true);
}

void TFRM_GERA2026::Interromper()
{
    if (!m_executando)
        return;
    cancela();
    if (DM)
        DM->ShowCarregando(false, QStringLiteral("Aguarde..."));
}

void TFRM_GERA2026::ComboFiltroChange()
{
    m_dm->filtraCdsLOG(ComboFiltroErro->currentIndex(), ComboXML->currentText());
}

void TFRM_GERA2026::mostraCelula()
{
    const QModelIndex i = DBGrid1->currentIndex();
    if (!i.isValid())
        return;
    Memo3->setPlainText(m_modeloLog->data(i, Qt::DisplayRole).toString());
}

void TFRM_GERA2026::BtnImprimirClick()
{
    m_dmLog->filtra_log = TdmLogErros::FiltroStatus(ComboFiltroErro->currentIndex());
    m_dmLog->imprimirLog();
}
