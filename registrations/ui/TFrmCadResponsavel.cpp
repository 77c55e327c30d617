#include "registrations/ui/TFrmCadResponsavel.h"
#include "registrations/ui/AcaoJanela.h"

#include "controls/ui/TDBComboBox.h"
#include "controls/ui/TDBEdit.h"
#include "controls/TDataSource.h"
#include "controls/ui/TEvDBDateEdit.h"
#include "core/ui/FuncoesControles.h"
#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "core/ui/TAplicacao.h"
#include "core/TDM.h"
#include "core/ui/TFrmPesquisaEmpresa.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TField.h"
#include "platform/ui/IDialogService.h"
#include "registrations/TdmCadResponsavel.h"
#include "registrations/ui/TGradeCadastro.h"
#include "registrations/ui/TModeloGradeCadastro.h"
#include "registrations/GravacaoCadastro.h"

#include <algorithm>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace TFrmCadResponsavel_ {

int caixa(const QString& texto, TMsgDlgType tipo, const QString& titulo, QWidget* pai,
          TMsgDlgButtons botoes = {mbOK}, std::optional<TMsgDlgBtn> padrao = {})
{
    MessageDlgRequest r;
    r.text = texto;
    r.type = tipo;
    r.buttons = botoes;
    r.defaultButton = padrao;
    r.title = titulo;
    r.parent = pai;
    return DialogService().ShowMessageDlg(r);
}

TColunaGrade coluna(const char* campo, const char* titulo, int largura)
{
    TColunaGrade c;
    c.Campo = QLatin1String(campo);
    c.Titulo = QString::fromUtf8(titulo);
    c.Largura = largura;
    return c;
}

const QStringList& estados()
{
    static const QStringList uf = {
        QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AP"), QStringLiteral("AM"), QStringLiteral("BA"),
        QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"),
        QStringLiteral("MT"), QStringLiteral("MS"), QStringLiteral("MG"), QStringLiteral("PA"), QStringLiteral("PB"),
        QStringLiteral("PR"), QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("RJ"), QStringLiteral("RN"),
        QStringLiteral("RS"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("SC"), QStringLiteral("SP"),
        QStringLiteral("SE"), QStringLiteral("TO")};
    return uf;
}

} // namespace TFrmCadResponsavel_

TFrmCadResponsavel::TFrmCadResponsavel(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("FrmCadResponsavel"));
    setWindowTitle(QStringLiteral("Cadastro de Responsáveis"));
    dsResponsavel = new TDataSource(this);
    montaTela();
    EscolheEntidade = [](QWidget* pai, QString& empresa, QString& nome) {
        return TFrmPesquisaEmpresa::Escolher(pai, empresa, nome);
    };
}

TFrmCadResponsavel::~TFrmCadResponsavel()
{
    liberaModulo();
}

TDBEdit* TFrmCadResponsavel::Edit(const QString& coluna) const
{
    for (TDBEdit* e : findChildren<TDBEdit*>())
        if (e->DataField().compare(coluna, Qt::CaseInsensitive) == 0)
            return e;
    return nullptr;
}

TDBEdit* TFrmCadResponsavel::campo(const QString& coluna, QWidget* parent, int tamanho)
{
    auto* e = new TDBEdit(parent);
    e->setObjectName(QStringLiteral("ed") + coluna);
    e->setBrancoNulo(true);
    e->setDataSource(dsResponsavel);
    e->setDataField(coluna);
    if (tamanho > 0) {
        e->setMaxLength(tamanho);
        // Wide enough for what the field holds (a long one for most of it):
        // the grid squeezed the phone to its last digits.
        const int visiveis = std::min(tamanho, 32);
        QStyleOptionFrame opcao;
        opcao.initFrom(e);
        const QSize texto(e->fontMetrics().horizontalAdvance(QString(visiveis, QLatin1Char('0'))),
                          e->fontMetrics().height());
        e->setMinimumWidth(e->style()->sizeFromContents(QStyle::CT_LineEdit, &opcao, texto, e).width());
    }
    e->installEventFilter(this);
    return e;
}

void TFrmCadResponsavel::montaTela()
{
    auto botao = [this](const char* texto, const char* nome) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        return b;
    };
    btnInserir = botao("&Inserir", "btnInserir");
    btnAlterar = botao("&Alterar", "btnAlterar");
    btnExcluir = botao("&Excluir", "btnExcluir");
    btnAjuda = botao("Ajuda", "btnAjuda");
    btnAjuda->setVisible(false);
    auto* barra = new QHBoxLayout;
    for (QPushButton* b : {btnInserir, btnAlterar, btnExcluir, btnAjuda})
        barra->addWidget(b);
    barra->addStretch(1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(montaCadastro(), QStringLiteral(" Cadastro "));
    PageControl1->addTab(montaLista(), QStringLiteral(" Visualizar "));

    btnPrimeiro = botao("<<", "btnPrimeiro");
    btnAnterior = botao("<", "btnAnterior");
    btnProximo = botao(">", "btnProximo");
    btnUltimo = botao(">>", "btnUltimo");
    BtnCancel = botao("&Cancelar", "BtnCancel");
    btnVoltar = botao("&Voltar", "btnVoltar");
    BtnOk = botao("&Ok", "BtnOk");
    auto* rodape = new QHBoxLayout;
    for (QPushButton* b : {btnPrimeiro, btnAnterior, btnProximo, btnUltimo})
        rodape->addWidget(b);
    rodape->addStretch(1);
    for (QPushButton* b : {BtnCancel, btnVoltar, BtnOk})
        rodape->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(rodape);
    resize(900, 620);

    auto liga = [this](QAbstractButton* b, std::function<void()> acao) {
        connect(b, &QAbstractButton::clicked, this, [this, acao] { executa(acao); });
    };
    liga(btnInserir, [this] { btnInserirClick(); });
    liga(btnAlterar, [this] { btnAlterarClick(); });
    liga(btnExcluir, [this] { btnExcluirClick(); });
    liga(BtnOk, [this] { BtnOkClick(); });
    liga(BtnCancel, [this] { BtnCancelClick(); });
    liga(btnVoltar, [this] { btnVoltarClick(); });
    liga(btnPrimeiro, [this] { Navegar(QStringLiteral("<<")); });
    liga(btnAnterior, [this] { Navegar(QStringLiteral("<")); });
    liga(btnProximo, [this] { Navegar(QStringLiteral(">")); });
    liga(btnUltimo, [this] { Navegar(QStringLiteral(">>")); });
    liga(btnPesquisar, [this] { btnPesquisarClick(); });
    liga(btnEmpresa, [this] { btnEmpresaClick(); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { executa([this] { DBGrid1DblClick(); }); });
    connect(ComboRelat, &TDBComboBox::escolhido, this, [this] { ComboChange(); });
    connect(ComboProvimento, &TDBComboBox::escolhido, this, [this] { ComboChange(); });
}

QWidget* TFrmCadResponsavel::montaCadastro()
{
    auto* pagina = new QWidget(PageControl1);
    pagina->setObjectName(QStringLiteral("tsCadastro"));
    auto* g = new QGridLayout(pagina);
    int linha = 0;
    auto rotulo = [&](const char* texto, int l, int c) {
        g->addWidget(new QLabel(QString::fromUtf8(texto), pagina), l, c);
    };

    Dbedit17 = campo(QStringLiteral("EMPRESA"), pagina);
    Dbedit17->setObjectName(QStringLiteral("Dbedit17"));
    btnEmpresa = new QToolButton(pagina);
    btnEmpresa->setObjectName(QStringLiteral("btnEmpresa"));
    btnEmpresa->setText(QStringLiteral("..."));
    lblEmpresa = new QLabel(pagina);
    lblEmpresa->setObjectName(QStringLiteral("lblEmpresa"));
    auto* entidade = new QHBoxLayout;
    entidade->addWidget(Dbedit17);
    entidade->addWidget(btnEmpresa);
    entidade->addWidget(lblEmpresa, 1);
    rotulo("Entidade:", linha, 0);
    g->addLayout(entidade, linha, 1, 1, 3);
    edCodigo = campo(QStringLiteral("CODIGO"), pagina);
    rotulo("Código:", linha, 4);
    g->addWidget(edCodigo, linha, 5);
    ++linha;

    rotulo("Nome do Responsável:", linha, 0);
    g->addWidget(campo(QStringLiteral("NOME"), pagina, 60), linha, 1, 1, 3);
    rotulo("Cargo do Responsável:", linha, 4);
    g->addWidget(campo(QStringLiteral("CARGO"), pagina, 50), linha, 5);
    ++linha;

    rotulo("RG:", linha, 0);
    g->addWidget(campo(QStringLiteral("RG"), pagina, 11), linha, 1);
    rotulo("Órgão Exped.:", linha, 2);
    g->addWidget(campo(QStringLiteral("ORGAO_EXP"), pagina, 11), linha, 3);
    DBEdit9 = campo(QStringLiteral("CPF"), pagina, 14);
    DBEdit9->setObjectName(QStringLiteral("DBEdit9"));
    rotulo("CPF:", linha, 4);
    g->addWidget(DBEdit9, linha, 5);
    ++linha;

    rotulo("Endereço:", linha, 0);
    g->addWidget(campo(QStringLiteral("ENDERECO"), pagina, 50), linha, 1, 1, 3);
    rotulo("Numero:", linha, 4);
    g->addWidget(campo(QStringLiteral("NUMERO"), pagina, 4), linha, 5);
    ++linha;

    rotulo("Complemento:", linha, 0);
    g->addWidget(campo(QStringLiteral("COMPLEMENTO"), pagina, 50), linha, 1);
    rotulo("Bairro:", linha, 2);
    g->addWidget(campo(QStringLiteral("BAIRRO"), pagina, 30), linha, 3);
    rotulo("Cidade:", linha, 4);
    g->addWidget(campo(QStringLiteral("MUNICIPIO"), pagina, 60), linha, 5);
    ++linha;

    rotulo("Estado:", linha, 0);
    g->addWidget(campo(QStringLiteral("ESTADO"), pagina, 2), linha, 1);
    rotulo("Cep:", linha, 2);
    g->addWidget(campo(QStringLiteral("CEP"), pagina, 8), linha, 3);
    auto* fone = new QHBoxLayout;
    TDBEdit* ddd = campo(QStringLiteral("DDDFONE"), pagina, 2);
    ddd->setMaximumWidth(40);
    fone->addWidget(ddd);
    fone->addWidget(new QLabel(QStringLiteral("Telefone:"), pagina));
    fone->addWidget(campo(QStringLiteral("FONE"), pagina, 11), 1);
    rotulo("DDD:", linha, 4);
    g->addLayout(fone, linha, 5);
    ++linha;

    rotulo("Filiação:", linha, 0);
    g->addWidget(campo(QStringLiteral("FILIACAO"), pagina, 40), linha, 1, 1, 3);
    TDBEdit* email = campo(QStringLiteral("EMAIL"), pagina, 50);
    email->setMinusculas(true);
    rotulo("E-Mail:", linha, 4);
    g->addWidget(email, linha, 5);
    ++linha;

    const std::pair<const char*, const char*> datas[] = {{"DATA_INICIO", "Inicio do Mandato:"},
                                                         {"DATA_FIM", "Fim do Mandato:"},
                                                         {"DATA_ALTERA", "Data de Alteração:"}};
    int col = 0;
    for (const auto& [coluna, texto] : datas) {
        auto* d = new TEvDBDateEdit(pagina);
        d->setObjectName(QStringLiteral("ed") + QLatin1String(coluna));
        d->setDataSource(dsResponsavel);
        d->setDataField(QLatin1String(coluna));
        d->installEventFilter(this);
        rotulo(texto, linha, col++);
        g->addWidget(d, linha, col++);
    }
    ++linha;

    rotulo("Nº da Matricula:", linha, 0);
    g->addWidget(campo(QStringLiteral("MATRICULA"), pagina, 30), linha, 1);
    // The professional register, a panel of its own: only the accountant has one.
    pnCRC = new QWidget(pagina);
    pnCRC->setObjectName(QStringLiteral("pnCRC"));
    auto* gc = new QHBoxLayout(pnCRC);
    gc->setContentsMargins(0, 0, 0, 0);
    edCRC = campo(QStringLiteral("CRC"), pnCRC);
    cbUFCRC = new TDBComboBox(pnCRC);
    cbUFCRC->setObjectName(QStringLiteral("cbUFCRC"));
    cbUFCRC->setItens(TFrmCadResponsavel_::estados());
    cbUFCRC->setDataSource(dsResponsavel);
    cbUFCRC->setDataField(QStringLiteral("UF_CRC"));
    cbUFCRC->installEventFilter(this);
    gc->addWidget(new QLabel(QStringLiteral("CRC/OAB"), pnCRC));
    gc->addWidget(edCRC, 1);
    gc->addWidget(new QLabel(QStringLiteral("UF CRC/OAB"), pnCRC));
    gc->addWidget(cbUFCRC);
    g->addWidget(pnCRC, linha, 2, 1, 4);
    ++linha;

    g->addWidget(new QLabel(QStringLiteral("CNPJ da Empresa Terceirizada: (Cont. Jur.)"), pagina), linha, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Razão Social da Empresa Terceirizada (Cont. e S. Juridico):"), pagina),
                 linha, 2, 1, 4);
    ++linha;
    g->addWidget(campo(QStringLiteral("CNPJ_EMPRESA_TERC"), pagina, 18), linha, 0, 1, 2);
    TDBEdit* razao = campo(QStringLiteral("RAZAO_EMPRESA_TERC"), pagina, 80);
    razao->setMinusculas(true);
    g->addWidget(razao, linha, 2, 1, 4);
    ++linha;

    pnRelat = new QGroupBox(QStringLiteral("Tipo de Cargo:"), pagina);
    pnRelat->setObjectName(QStringLiteral("pnRelat"));
    auto* gr = new QHBoxLayout(pnRelat);
    ComboRelat = new TDBComboBox(pnRelat);
    ComboRelat->setObjectName(QStringLiteral("ComboRelat"));
    ComboRelat->setItens({QStringLiteral("AUTORIDADE"), QStringLiteral("CONTADOR"), QStringLiteral("FINANÇAS"),
                          QStringLiteral("GESTOR"), QStringLiteral("ORDENADOR"), QStringLiteral("TESOUREIRO"),
                          QStringLiteral("CONTROLE INTERNO"), QStringLiteral("SETOR JURIDICO"),
                          QStringLiteral("RESP. ORÇAMENTO MUNIC.")});
    ComboRelat->setDataSource(dsResponsavel);
    ComboRelat->setDataField(QStringLiteral("TIPO_RELAT"));
    ComboRelat->installEventFilter(this);
    gr->addWidget(ComboRelat);
    pnProvimento = new QGroupBox(QStringLiteral("Tipo de Cargo:"), pagina);
    pnProvimento->setObjectName(QStringLiteral("pnProvimento"));
    auto* gpv = new QHBoxLayout(pnProvimento);
    ComboProvimento = new TDBComboBox(pnProvimento);
    ComboProvimento->setObjectName(QStringLiteral("ComboProvimento"));
    ComboProvimento->setItens({QStringLiteral("CARGO EFETIVO"), QStringLiteral("CARGO COMISSÃO"),
                               QStringLiteral("TERC. PESSOA FISICA"), QStringLiteral("TERC. PESSOA JURIDICA")});
    ComboProvimento->setDataSource(dsResponsavel);
    ComboProvimento->setDataField(QStringLiteral("PROVIMENTO"));
    ComboProvimento->installEventFilter(this);
    gpv->addWidget(ComboProvimento);
    g->addWidget(pnRelat, linha, 0, 1, 3);
    g->addWidget(pnProvimento, linha, 3, 1, 3);
    ++linha;
    g->setRowStretch(linha, 1);
    for (int c : {1, 3, 5})
        g->setColumnStretch(c, 1);
    return pagina;
}

QWidget* TFrmCadResponsavel::montaLista()
{
    using namespace TFrmCadResponsavel_;
    auto* pagina = new QWidget(PageControl1);
    pagina->setObjectName(QStringLiteral("tsVisualizar"));
    auto* topo = new QHBoxLayout;
    edPesquisa = new QLineEdit(pagina);
    edPesquisa->setObjectName(QStringLiteral("edPesquisa"));
    auto* opcoes = new QGroupBox(pagina);
    auto* go = new QHBoxLayout(opcoes);
    rbCodigo = new QRadioButton(QStringLiteral("&Código"), opcoes);
    rbCodigo->setObjectName(QStringLiteral("rbCodigo"));
    rbDescricao = new QRadioButton(QStringLiteral("&Descrição"), opcoes);
    rbDescricao->setObjectName(QStringLiteral("rbDescricao"));
    rbDescricao->setChecked(true);
    go->addWidget(rbCodigo);
    go->addWidget(rbDescricao);
    btnPesquisar = new QPushButton(QStringLiteral("Pesquisar"), pagina);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnPesquisar->setAutoDefault(false);
    topo->addWidget(new QLabel(QStringLiteral("Campo para Pesquisa:"), pagina));
    topo->addWidget(edPesquisa, 1);
    topo->addWidget(opcoes);
    topo->addWidget(btnPesquisar);

    DBGrid1 = new TGradeCadastro(pagina);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->DefineColunas({coluna("EMPRESA", "EMP.", 50), coluna("CODIGO", "COD.", 50), coluna("CPF", "CPF", 120),
                            coluna("NOME", "NOME", 330), coluna("TIPO_RELAT", "TIPO DE CARGO", 180)});
    DBGrid1->DefineZebrado(true);
    DBGrid1->Modelo()->DefineCoresZebra(QColor(0xDA, 0xDA, 0xC5), QColor(0xF9, 0xF9, 0xF7), QColor(0xFF, 0xB6, 0x6C));
    lblContagem = new QLabel(pagina);
    lblContagem->setObjectName(QStringLiteral("lblContagem"));
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Clique no título da coluna para ordenar"), pagina));
    rodape->addStretch(1);
    rodape->addWidget(lblContagem);

    auto* v = new QVBoxLayout(pagina);
    v->addLayout(topo);
    v->addWidget(DBGrid1, 1);
    v->addLayout(rodape);
    return pagina;
}

void TFrmCadResponsavel::executa(const std::function<void()>& acao)
{
    ExecutaAcao(this, acao);
}

void TFrmCadResponsavel::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!event->spontaneous() && !m_dm)
        executa([this] { FormShow(); });
}

void TFrmCadResponsavel::FormShow()
{
    m_dm = std::make_unique<TdmCadResponsavel>();
    dsResponsavel->setDataSet(&m_dm->CdsResponsavel);
    DBGrid1->DefineDataSet(&m_dm->cdsLista);
    PageControl1->setCurrentIndex(0);
    m_dm->abreTela();
    contagem();
    estadoConsulta();
}

void TFrmCadResponsavel::closeEvent(QCloseEvent* event)
{
    TForm::closeEvent(event);
    if (event->isAccepted())
        liberaModulo();
}

void TFrmCadResponsavel::liberaModulo()
{
    if (m_dm)
        m_dm->fechaTela();
    if (DBGrid1)
        DBGrid1->DefineDataSet(nullptr);
    if (dsResponsavel)
        dsResponsavel->setDataSet(nullptr);
    m_dm.reset();
}

void TFrmCadResponsavel::estadoConsulta()
{
    Desabilita_Campos(this);
    pnRelat->setEnabled(false);
    pnProvimento->setEnabled(false);
    // The search works in the browse state.
    edPesquisa->setEnabled(true);
    QPalette p = edPesquisa->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    edPesquisa->setPalette(p);
}

void TFrmCadResponsavel::estadoEdicao()
{
    pnRelat->setEnabled(true);
    pnProvimento->setEnabled(true);
    Habilita_Campos(this);
    edCodigo->setEnabled(false);
}

void TFrmCadResponsavel::contagem()
{
    const int n = m_dm && m_dm->cdsLista.Active() ? m_dm->cdsLista.RecordCount() : 0;
    lblContagem->setText(QStringLiteral(".: ") + QString::number(n) + QStringLiteral(" Registros encontrados."));
}

void TFrmCadResponsavel::recarregaLista()
{
    m_dm->FazSQLResponsavel(QString(), 1, false);
    contagem();
}

bool TFrmCadResponsavel::linhaCarregada() const
{
    return m_dm && m_dm->CdsResponsavel.Active() && !m_dm->CdsResponsavel.IsEmpty();
}

void TFrmCadResponsavel::btnInserirClick()
{
    if (!m_dm)
        return;
    PageControl1->setCurrentIndex(0);
    estadoEdicao();
    m_dm->inserir();
    QString proximo;
    m_dm->AchaProxRegistro(proximo);
    m_dm->CdsResponsavel.FieldByName(QStringLiteral("CODIGO")).setAsString(proximo);
    lblEmpresa->clear();
    Dbedit17->setFocus();
}

void TFrmCadResponsavel::btnAlterarClick()
{
    if (!m_dm)
        return;
    if (PageControl1->currentIndex() == 1)
        DBGrid1DblClick();
    if (!linhaCarregada())
        return;
    Dbedit17Exit();
    estadoEdicao();
    ComboChange();
    m_dm->CdsResponsavel.Edit();
    if (TDBEdit* nome = Edit(QStringLiteral("NOME")))
        nome->setFocus();
}

void TFrmCadResponsavel::BtnOkClick()
{
    using namespace TFrmCadResponsavel_;
    if (!m_dm)
        return;
    // The edit holding the focus hands its text over first.
    if (auto* e = qobject_cast<TDBEdit*>(focusWidget()))
        e->DataLink().UpdateRecord();
    m_dm->camposTela.codEntidade = Dbedit17->text();
    m_dm->camposTela.cpfResp = DBEdit9->text();
    m_dm->camposTela.tipoCargo = ComboRelat->valorAtual();
    if (!m_dm->validaCampos()) {
        caixa(m_dm->MsgErro, mtWarning, QStringLiteral("Atenção"), this);
        if (auto* w = findChild<QWidget*>(m_dm->ComponenteFocus); w && w->isEnabled() && w->isVisible())
            w->setFocus();
        return;
    }
    try {
        m_dm->salvar();
    } catch (const std::exception& e) {
        caixa(QStringLiteral("ERRO ao Salvar o Registro: ") + TextoDe(e), mtError, QStringLiteral("Atenção"), this);
        return;
    }
    estadoConsulta();
    recarregaLista();
}

void TFrmCadResponsavel::btnExcluirClick()
{
    using namespace TFrmCadResponsavel_;
    if (!m_dm)
        return;
    if (PageControl1->currentIndex() == 1)
        DBGrid1DblClick();
    if (!linhaCarregada()) {
        estadoConsulta();
        recarregaLista();
        return;
    }
    if (caixa(QStringLiteral("Deseja realmente excluir esse registro?"), mtConfirmation, QStringLiteral("Excluir?"),
              this, {mbYes, mbNo}, mbYes)
        != mrYes)
        return;
    try {
        m_dm->excluir();
    } catch (const std::exception& e) {
        caixa(QStringLiteral("ERRO ao Excluir o Registro: ") + TextoDe(e), mtError, QStringLiteral("Atenção"), this);
        return;
    }
    lblEmpresa->clear();
    Mensagem_OK(QStringLiteral("Responsável excluido com Sucesso!"), mtInformation);
    estadoConsulta();
    recarregaLista();
}

void TFrmCadResponsavel::BtnCancelClick()
{
    if (!m_dm)
        return;
    m_dm->cancelar();
    estadoConsulta();
    lblEmpresa->clear();
}

void TFrmCadResponsavel::btnVoltarClick()
{
    close();
}

void TFrmCadResponsavel::Navegar(const QString& opcao)
{
    if (!m_dm)
        return;
    try {
        TClientDataSet& lista = m_dm->cdsLista;
        if (!lista.Active()) {
            recarregaLista();
        }
        if (linhaCarregada())
            lista.Locate(QStringLiteral("CODIGO"), m_dm->CdsResponsavel.FieldByName(QStringLiteral("CODIGO")).Value());
        if (opcao == QLatin1String("<<"))
            lista.First();
        else if (opcao == QLatin1String("<"))
            lista.Prior();
        else if (opcao == QLatin1String(">"))
            lista.Next();
        else
            lista.Last();
        if (lista.IsEmpty())
            return;
        m_dm->selecionaRegistro();
        lblEmpresa->clear();
        m_dm->pesqEmpresa(lista.FieldByName(QStringLiteral("EMPRESA")).AsString());
        if (!DM->CdsAux2.IsEmpty())
            lblEmpresa->setText(DM->CdsAux2.FieldByName(QStringLiteral("NOME")).AsString());
        DM->CdsAux2.Close();
        estadoConsulta();
    } catch (const std::exception&) {
        Mensagem_OK(QStringLiteral("Erro ao Abrir o Registro!"), mtError);
    }
}

void TFrmCadResponsavel::btnPesquisarClick()
{
    if (!m_dm)
        return;
    const QString texto = edPesquisa->text();
    m_dm->FazSQLResponsavel(texto, rbCodigo->isChecked() ? 0 : 1, !texto.trimmed().isEmpty());
    contagem();
}

void TFrmCadResponsavel::DBGrid1DblClick()
{
    if (!m_dm || !m_dm->cdsLista.Active() || m_dm->cdsLista.IsEmpty())
        return;
    m_dm->selecionaRegistro();
    PageControl1->setCurrentIndex(0);
    Dbedit17Exit();
}

void TFrmCadResponsavel::Dbedit17Exit()
{
    if (!m_dm)
        return;
    const QString codigo = Dbedit17->text();
    if (codigo.trimmed().isEmpty())
        return;
    bool numero = false;
    codigo.trimmed().toLongLong(&numero);
    bool achou = false;
    if (numero) {
        m_dm->pesqEmpresa(codigo);
        achou = !DM->CdsAux2.IsEmpty();
        if (achou)
            lblEmpresa->setText(DM->CdsAux2.FieldByName(QStringLiteral("NOME")).AsString());
        DM->CdsAux2.Close();
    }
    if (!achou)
        btnEmpresaClick();
}

void TFrmCadResponsavel::btnEmpresaClick()
{
    QString empresa, nome;
    if (EscolheEntidade && EscolheEntidade(this, empresa, nome)) {
        if (m_dm && EmEdicao(m_dm->CdsResponsavel))
            m_dm->CdsResponsavel.FieldByName(QStringLiteral("EMPRESA")).setAsString(empresa);
        else
            Dbedit17->setText(empresa);
        lblEmpresa->setText(nome);
    }
    if (Dbedit17->isEnabled())
        Dbedit17->setFocus();
}

void TFrmCadResponsavel::DBEdit9Exit()
{
    const QString texto = DBEdit9->text();
    if (texto.trimmed().isEmpty())
        return;
    const QString formatado = Formata_CNPJ_CPF(texto);
    if (m_dm && EmEdicao(m_dm->CdsResponsavel))
        m_dm->CdsResponsavel.FieldByName(QStringLiteral("CPF")).setAsString(formatado);
    DBEdit9->setText(formatado);
}

void TFrmCadResponsavel::ComboChange()
{
    // Switching away keeps what was typed in them.
    Habilita_Controles(pnCRC, ComboRelat->valorAtual() == QLatin1String("CONTADOR"));
}

bool TFrmCadResponsavel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (SaindoDeVerdade(event)) {
            if (watched == Dbedit17)
                executa([this] { Dbedit17Exit(); });
            else if (watched == DBEdit9)
                executa([this] { DBEdit9Exit(); });
        }
        return TForm::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return TForm::eventFilter(watched, event);
    const auto* tecla = static_cast<QKeyEvent*>(event);
    if (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier) || qobject_cast<TDBComboBox*>(watched))
        return TForm::eventFilter(watched, event);
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    if (enter || tecla->key() == Qt::Key_Down) {
        focusNextChild();
        return true;
    }
    if (tecla->key() == Qt::Key_Up) {
        focusPreviousChild();
        return true;
    }
    return TForm::eventFilter(watched, event);
}
