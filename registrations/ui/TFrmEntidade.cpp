#include "registrations/ui/TFrmEntidade.h"
#include "registrations/ui/AcaoJanela.h"

#include "registrations/ui/TFrmPesqFornecedor.h"

#include "controls/ui/TDBComboBox.h"
#include "controls/ui/TDBEdit.h"
#include "controls/ui/TDBRadioGroup.h"
#include "controls/TDataSource.h"
#include "controls/ui/TEvDBDateEdit.h"
#include "core/ui/FuncoesControles.h"
#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "core/ui/TAplicacao.h"
#include "core/TDM.h"
#include "core/ui/Tfrmpesquisa.h"
#include "documents/ui/TfrmVisualizarAnexo.h"
#include "platform/dataset/TField.h"
#include "platform/db/TFDConnection.h"
#include "registrations/TdmCadEntidade.h"
#include "registrations/ui/TGradeCadastro.h"
#include "registrations/ui/TModeloGradeCadastro.h"
#include "registrations/GravacaoCadastro.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace TFrmEntidade_ {

struct TCampoPapel {
    const char* prefixo; // the column is prefixo + the role's suffix
    const char* rotulo;
};

struct TPapel {
    const char* aba;
    const char* sufixo;
    const char* nomeCpf; // the name the CPF test gives the role; none: no test
    std::vector<TCampoPapel> campos;
};

const std::vector<TPapel>& papeis()
{
    static const std::vector<TPapel> p = {
        {"Gestor do Orgão",
         "_GESTOR",
         nullptr,
         {{"NOME", "Nome"}, {"CPF", "CPF"}, {"RG", "RG"}, {"RG_EMISSOR", "Órgão Emissor"}, {"END", "Endereço"},
          {"BAIRRO", "Bairro"}, {"CIDADE", "Cidade"}, {"UF", "UF"}, {"CEP", "CEP"}, {"FONE", "Telefone"},
          {"EMAIL", "E-Mail"}}},
        {"Dados Autoridade",
         "_AUTORID",
         "AUTORIDADE",
         {{"NOME", "Nome"}, {"CPF", "CPF"}, {"RG", "RG"}, {"RG_EMISSOR", "Órgão Emissor"}, {"CARGO", "Cargo"},
          {"FILIACAO", "Filiação"}, {"END", "Endereço"}, {"BAIRRO", "Bairro"}, {"CIDADE", "Cidade"}, {"UF", "UF"},
          {"CEP", "CEP"}, {"FONE", "Telefone"}, {"EMAIL", "E-Mail"}}},
        {"Dados Contador",
         "_CONT",
         "CONTADOR",
         {{"NOME", "Nome"}, {"CPF", "CPF"}, {"RG", "RG"}, {"RG_EMISSOR", "Órgão Emissor"}, {"CRC", "CRC"},
          {"FILIACAO", "Filiação"}, {"END", "Endereço"}, {"BAIRRO", "Bairro"}, {"CEP", "CEP"}, {"FONE", "Telefone"},
          {"EMAIL", "E-Mail"}}},
        {"Dados Tesoureiro",
         "_TESOU",
         "TESOUREIRO",
         {{"NOME", "Nome"}, {"CPF", "CPF"}, {"RG", "RG"}, {"RG_EMISSOR", "Órgão Emissor"}, {"CARGO", "Cargo"},
          {"FILIACAO", "Filiação"}, {"END", "Endereço"}, {"BAIRRO", "Bairro"}, {"CEP", "CEP"}, {"FONE", "Telefone"},
          {"EMAIL", "E-Mail"}}},
        {"Autorizador de Despesa",
         "_ORDENA",
         "AUTORIZADOR DE DESPESA",
         {{"NOME", "Nome"}, {"CPF", "CPF"}, {"RG", "RG"}, {"RG_EMISSOR", "Órgão Emissor"}, {"CARGO", "Cargo"},
          {"MATR", "Matrícula"}, {"FILIACAO", "Filiação"}, {"END", "Endereço"}, {"BAIRRO", "Bairro"}, {"CEP", "CEP"},
          {"FONE", "Telefone"}, {"EMAIL", "E-Mail"}}},
        {"Secretário de Finanças",
         "_FINAN",
         "SECRETÁRIO DE FINANÇAS",
         {{"NOME", "Nome"}, {"CPF", "CPF"}, {"RG", "RG"}, {"RG_EMISSOR", "Órgão Emissor"}, {"CARGO", "Cargo"},
          {"FILIACAO", "Filiação"}, {"END", "Endereço"}, {"BAIRRO", "Bairro"}, {"CEP", "CEP"}, {"FONE", "Telefone"},
          {"EMAIL", "E-Mail"}}},
    };
    return p;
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

TColunaGrade coluna(const char* campo, const char* titulo, int largura)
{
    TColunaGrade c;
    c.Campo = QLatin1String(campo);
    c.Titulo = QString::fromUtf8(titulo);
    c.Largura = largura;
    return c;
}

// The picker's chosen person: the code table of persons.
bool escolheUnidadePadrao(QWidget* pai, QString& codigo)
{
    Tfrmpesquisa janela(pai, &DM->Conexao);
    janela.TABELA = QStringLiteral("tabunidade");
    janela.CAMPO = QStringLiteral("NOME");
    janela.Tag = 8;
    janela.Grade->setProperty("tag", 99);
    janela.query1.setSQL(QStringLiteral("SELECT CODLO, NOME FROM TABUNIDADE "));
    if (janela.exec() != QDialog::Accepted || !janela.query1.Active() || janela.query1.IsEmpty())
        return false;
    codigo = janela.query1.FieldByName(QStringLiteral("CODLO")).AsString();
    return true;
}

void atencao(const QString& texto, QWidget* pai)
{
    MessageDlgRequest r;
    r.text = texto;
    r.type = mtWarning;
    r.title = QStringLiteral("Atenção");
    r.parent = pai;
    DialogService().ShowMessageDlg(r);
}

} // namespace TFrmEntidade_

TFrmEntidade::TFrmEntidade(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("FrmEntidade"));
    setWindowTitle(QStringLiteral("Configurações da Entidade"));
    dsEntidade = new TDataSource(this);
    dsCliente = new TDataSource(this);
    dsDoc = new TDataSource(this);
    montaTela();
    EscolheFornecedor = &TFrmPesqFornecedor::Escolher;
    EscolheUnidade = &TFrmEntidade_::escolheUnidadePadrao;
    MostraDocumento = [](QWidget* pai, const QString& caminho) {
        TfrmVisualizarAnexo janela(pai);
        janela.URL = caminho;
        janela.ShowModal();
    };
}

TFrmEntidade::~TFrmEntidade()
{
    liberaModulo();
}

TDBEdit* TFrmEntidade::Edit(const QString& coluna) const
{
    return findChild<TDBEdit*>(QStringLiteral("ed") + coluna);
}

TDBEdit* TFrmEntidade::campo(const QString& coluna, TDataSource* fonte, QWidget* parent, bool navega)
{
    auto* e = new TDBEdit(parent);
    e->setObjectName(QStringLiteral("ed") + coluna);
    e->setBrancoNulo(true);
    e->setDataSource(fonte);
    e->setDataField(coluna);
    if (coluna.startsWith(QLatin1String("EMAIL")))
        e->setMinusculas(true);
    if (navega)
        e->installEventFilter(this);
    return e;
}

void TFrmEntidade::montaTela()
{
    auto* barra = new QHBoxLayout;
    btnAlterar = new QPushButton(QStringLiteral("Alterar"), this);
    btnAlterar->setObjectName(QStringLiteral("btnAlterar"));
    barra->addWidget(btnAlterar);
    barra->addStretch(1);
    // Beside "Alterar": the window's buttons stay on a small screen.
    BtnOk = new QPushButton(QStringLiteral("&Confirmar"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnCancel = new QPushButton(QStringLiteral("Cancela&r"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    barra->addWidget(BtnOk);
    barra->addWidget(BtnCancel);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(montaDados(), QStringLiteral("Dados Entidade"));
    for (int i = 0; i < int(TFrmEntidade_::papeis().size()); ++i)
        PageControl1->addTab(montaPapel(i), QString::fromUtf8(TFrmEntidade_::papeis()[size_t(i)].aba));

    DBGrid1 = new TGradeCadastro(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->DefineColunas({TFrmEntidade_::coluna("EMPRESA", "Entidade", 80),
                            TFrmEntidade_::coluna("NOME", "Nome da Entidade", 500)});
    DBGrid1->DefineZebrado(true);
    DBGrid1->Modelo()->DefineCoresZebra(QColor(0xEA, 0xF4, 0xEA), QColor(Qt::white), QColor(0xF7, 0xDE, 0x9C));
    DBGrid1->setMaximumHeight(90);

    for (QPushButton* b : {btnAlterar, BtnOk, BtnCancel})
        b->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addLayout(barra);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(DBGrid1);
    resize(1100, 640);

    auto liga = [this](QAbstractButton* b, void (TFrmEntidade::*acao)()) {
        connect(b, &QAbstractButton::clicked, this, [this, acao] { executa([this, acao] { (this->*acao)(); }); });
    };
    liga(btnAlterar, &TFrmEntidade::btnAlterarClick);
    liga(BtnOk, &TFrmEntidade::BtnOkClick);
    liga(BtnCancel, &TFrmEntidade::BtnCancelClick);
    liga(btnFornecedor, &TFrmEntidade::btnFornecedorClick);
    liga(btnUnidade, &TFrmEntidade::btnUnidadeClick);
    liga(btnArquivo, &TFrmEntidade::btnArquivoClick);
    liga(btnVerPDF, &TFrmEntidade::btnVerPDFClick);
    connect(rgAssessoria, &TDBRadioGroup::escolhido, this, [this] { mostraPainelFornecedor(); });
    connect(rgAssessoria, &TDBRadioGroup::clicado, this, [this] { executa([this] { edFornecedorExit(); }); });
    connect(rgContaUnica, &TDBRadioGroup::escolhido, this, [this] { mostraPainelLei(); });
}

QWidget* TFrmEntidade::montaDados()
{
    using namespace TFrmEntidade_;
    auto* pagina = new QWidget(PageControl1);
    pagina->setObjectName(QStringLiteral("tsDados"));
    auto* g = new QGridLayout(pagina);
    g->setVerticalSpacing(2);
    g->setContentsMargins(6, 4, 6, 4);
    int linha = 0;
    // Label and edit pairs, two pairs a line.
    auto par = [&](const char* rotulo, QWidget* w, int coluna, int largura = 1) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), pagina), linha, coluna * 2);
        g->addWidget(w, linha, coluna * 2 + 1, 1, largura);
    };
    auto* edEmpresa = campo(QStringLiteral("EMPRESA"), dsEntidade, pagina);
    edEmpresa->setReadOnly(true);
    auto* edNome = campo(QStringLiteral("NOME"), dsEntidade, pagina);
    edNome->setReadOnly(true);
    auto* edCgc = campo(QStringLiteral("CGC"), dsEntidade, pagina);
    edCgc->setReadOnly(true);
    // The name and the e-mail on lines of their own: shown whole.
    par("Cód.", edEmpresa, 0);
    par("Código do Órgäo informado\nno Portal SICOM", campo(QStringLiteral("CODAUDESP"), dsEntidade, pagina), 1);
    ++linha;
    par("Nome da Entidade", edNome, 0, 3);
    ++linha;
    par("CNPJ", edCgc, 0);
    par("Endereço", campo(QStringLiteral("ENDERECO"), dsEntidade, pagina), 1);
    ++linha;
    par("Bairro", campo(QStringLiteral("BAIRRO"), dsEntidade, pagina), 0);
    par("CEP", campo(QStringLiteral("CEP"), dsEntidade, pagina), 1);
    ++linha;
    par("Telefone", campo(QStringLiteral("FONE"), dsEntidade, pagina), 0);
    par("FAX", campo(QStringLiteral("FAX"), dsEntidade, pagina), 1);
    ++linha;
    par("E-Mail", campo(QStringLiteral("EMAIL_EMPRESA"), dsEntidade, pagina), 0, 3);
    ++linha;
    cbContempla = new TDBComboBox(pagina);
    cbContempla->setObjectName(QStringLiteral("cbContempla"));
    cbContempla->setItens({QStringLiteral("1-SIM"), QStringLiteral("2-NAO")});
    cbContempla->setDataSource(dsEntidade);
    cbContempla->setDataField(QStringLiteral("CONTEMPLA_MG"));
    cbContempla->installEventFilter(this);
    par("Entidade contemplou % das Aquisições de bens e Serviços Licitáveis?", cbContempla, 0);
    par("Perc. Estabelecido", campo(QStringLiteral("PERC_MG"), dsEntidade, pagina), 1);
    ++linha;

    auto* grpPadrao = new QGroupBox(QStringLiteral("Padrão"), pagina);
    auto* gp = new QHBoxLayout(grpPadrao);
    gp->setContentsMargins(6, 2, 6, 2);
    gp->addWidget(new QLabel(QStringLiteral("Órgão Orç."), grpPadrao));
    gp->addWidget(campo(QStringLiteral("CODIGO_ORG"), dsEntidade, grpPadrao));
    gp->addWidget(new QLabel(QStringLiteral("Unidade Orç."), grpPadrao));
    gp->addWidget(campo(QStringLiteral("COD_UNID"), dsEntidade, grpPadrao));
    g->addWidget(grpPadrao, linha, 0, 1, 2);

    auto* grpResp = new QGroupBox(QStringLiteral("Responsável Processo de Licitação"), pagina);
    auto* gr = new QHBoxLayout(grpResp);
    gr->setContentsMargins(6, 2, 6, 2);
    edOrgaoResp = campo(QStringLiteral("ORGAO_RESPLIC"), dsEntidade, grpResp);
    edOrgaoResp->setObjectName(QStringLiteral("edOrgaoResp"));
    gr->addWidget(new QLabel(QStringLiteral("Órgão"), grpResp));
    gr->addWidget(edOrgaoResp);
    gr->addWidget(new QLabel(QStringLiteral("Unidade"), grpResp));
    gr->addWidget(campo(QStringLiteral("UNID_RESPLIC"), dsEntidade, grpResp));
    btnUnidade = new QToolButton(grpResp);
    btnUnidade->setObjectName(QStringLiteral("btnUnidade"));
    btnUnidade->setText(QStringLiteral("..."));
    btnUnidade->setToolTip(QStringLiteral("Consulta tabela de Unidades"));
    gr->addWidget(btnUnidade);
    g->addWidget(grpResp, linha, 2, 1, 2);
    ++linha;

    rgAssessoria = new TDBRadioGroup(QStringLiteral("O órgão possui assessoria contábil?"),
                                     {QStringLiteral("1 - Sim"), QStringLiteral("2 - Não")},
                                     {QStringLiteral("1"), QStringLiteral("2")}, pagina);
    rgAssessoria->setObjectName(QStringLiteral("rgAssessoria"));
    rgAssessoria->setDataSource(dsEntidade);
    rgAssessoria->setDataField(QStringLiteral("ASSESSORIA_CONTABIL"));
    g->addWidget(rgAssessoria, linha, 0, 1, 2);
    grpFornecedor = new QGroupBox(QStringLiteral("Fornecedor da Assessoria Contábil"), pagina);
    grpFornecedor->setObjectName(QStringLiteral("grpFornecedor"));
    auto* gf = new QHBoxLayout(grpFornecedor);
    gf->setContentsMargins(6, 2, 6, 2);
    edFornecedor = campo(QStringLiteral("CODIF_ASSESS_CONTABIL"), dsEntidade, grpFornecedor, false);
    edFornecedor->setObjectName(QStringLiteral("edFornecedor"));
    edFornecedor->installEventFilter(this);
    edFornecedor->setMaximumWidth(90);
    btnFornecedor = new QToolButton(grpFornecedor);
    btnFornecedor->setObjectName(QStringLiteral("btnFornecedor"));
    btnFornecedor->setText(QStringLiteral("..."));
    btnFornecedor->setToolTip(QStringLiteral("Consulta tabela de fornecedores"));
    lblFornecedor = new QLabel(grpFornecedor);
    lblFornecedor->setObjectName(QStringLiteral("lblFornecedor"));
    gf->addWidget(edFornecedor);
    gf->addWidget(btnFornecedor);
    gf->addWidget(lblFornecedor, 1);
    g->addWidget(grpFornecedor, linha, 2, 1, 2);
    ++linha;

    pnContaUnica = new QWidget(pagina);
    pnContaUnica->setObjectName(QStringLiteral("pnContaUnica"));
    auto* gc = new QHBoxLayout(pnContaUnica);
    gc->setContentsMargins(0, 0, 0, 0);
    rgContaUnica = new TDBRadioGroup(QStringLiteral("O município instituiu a conta única do tesouro municipal?"),
                                     {QStringLiteral("1 - Sim"), QStringLiteral("2 - Não")},
                                     {QStringLiteral("S"), QStringLiteral("N")}, pnContaUnica);
    rgContaUnica->setObjectName(QStringLiteral("rgContaUnica"));
    rgContaUnica->setDataSource(dsEntidade);
    rgContaUnica->setDataField(QStringLiteral("CONTA_UNICA"));
    gc->addWidget(rgContaUnica);
    pnLeiContaUnica = new QWidget(pnContaUnica);
    pnLeiContaUnica->setObjectName(QStringLiteral("pnLeiContaUnica"));
    auto* gl = new QHBoxLayout(pnLeiContaUnica);
    auto* edLei = campo(QStringLiteral("LEI_CONTA_UNICA"), dsEntidade, pnLeiContaUnica);
    edLei->setMaxLength(6);
    edLei->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), edLei));
    auto* dtLei = new TEvDBDateEdit(pnLeiContaUnica);
    dtLei->setObjectName(QStringLiteral("edDTLEI_CONTA_UNICA"));
    dtLei->setDataSource(dsEntidade);
    dtLei->setDataField(QStringLiteral("DTLEI_CONTA_UNICA"));
    gl->addWidget(new QLabel(QStringLiteral("Número da Lei (Conta Única)"), pnLeiContaUnica));
    gl->addWidget(edLei);
    gl->addWidget(new QLabel(QStringLiteral("Data da Lei (Conta Única)"), pnLeiContaUnica));
    gl->addWidget(dtLei);
    gc->addWidget(pnLeiContaUnica, 1);
    g->addWidget(pnContaUnica, linha, 0, 1, 4);
    ++linha;

    par("Unidade Repasse", campo(QStringLiteral("CODLO_TCE"), dsEntidade, pagina), 0);
    edHabitantes = campo(QStringLiteral("HABITANTES"), dsCliente, pagina);
    edHabitantes->setMaxLength(9);
    edHabitantes->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), edHabitantes));
    par("Nº de Habitantes", edHabitantes, 1);
    ++linha;

    grpArt20 = new QGroupBox(QStringLiteral("Art. 20 da Lei nº 14.133/2021"), pagina);
    grpArt20->setObjectName(QStringLiteral("grpArt20"));
    auto* ga = new QGridLayout(grpArt20);
    ga->setContentsMargins(6, 2, 6, 2);
    ga->addWidget(new QLabel(QStringLiteral("nº da norma"), grpArt20), 0, 0);
    ga->addWidget(campo(QStringLiteral("ART20NORMA_NUM"), dsEntidade, grpArt20, false), 0, 1);
    const std::pair<const char*, const char*> datas[] = {{"ART20NORMA_DT", "Data da norma"},
                                                         {"ART20NORMA_PUB", "Pub. da norma"}};
    int col = 2;
    for (const auto& [coluna, rotulo] : datas) {
        auto* d = new TEvDBDateEdit(grpArt20);
        d->setObjectName(QStringLiteral("ed") + QLatin1String(coluna));
        d->setDataSource(dsEntidade);
        d->setDataField(QLatin1String(coluna));
        ga->addWidget(new QLabel(QString::fromUtf8(rotulo), grpArt20), 0, col++);
        ga->addWidget(d, 0, col++);
    }
    edArqDigital = new QLineEdit(grpArt20);
    edArqDigital->setObjectName(QStringLiteral("edArqDigital"));
    btnArquivo = new QToolButton(grpArt20);
    btnArquivo->setObjectName(QStringLiteral("btnArquivo"));
    btnArquivo->setText(QStringLiteral("..."));
    chkCompactar = new QCheckBox(QStringLiteral("Compactar PDF"), grpArt20);
    chkCompactar->setObjectName(QStringLiteral("chkCompactar"));
    chkCompactar->setChecked(true);
    btnVerPDF = new QToolButton(grpArt20);
    btnVerPDF->setObjectName(QStringLiteral("btnVerPDF"));
    btnVerPDF->setText(QStringLiteral("Ver PDF"));
    lblDocumento = new QLabel(grpArt20);
    lblDocumento->setObjectName(QStringLiteral("lblDocumento"));
    // The document and what is done with it on one line.
    auto* documento = new QHBoxLayout;
    documento->addWidget(edArqDigital, 2);
    documento->addWidget(btnArquivo);
    documento->addWidget(chkCompactar);
    documento->addWidget(btnVerPDF);
    documento->addWidget(lblDocumento, 1);
    ga->addWidget(new QLabel(QStringLiteral("Documento digitalizado"), grpArt20), 1, 0);
    ga->addLayout(documento, 1, 1, 1, 5);
    g->addWidget(grpArt20, linha, 0, 1, 4);
    ++linha;
    g->setRowStretch(linha, 1);
    return pagina;
}

QWidget* TFrmEntidade::montaPapel(int papel)
{
    const TFrmEntidade_::TPapel& p = TFrmEntidade_::papeis()[size_t(papel)];
    auto* pagina = new QWidget(PageControl1);
    pagina->setObjectName(QStringLiteral("tsPapel") + QString::number(papel));
    auto* g = new QGridLayout(pagina);
    int i = 0;
    for (const auto& c : p.campos) {
        const QString coluna = QLatin1String(c.prefixo) + QLatin1String(p.sufixo);
        TDBEdit* e = campo(coluna, dsEntidade, pagina);
        g->addWidget(new QLabel(QString::fromUtf8(c.rotulo), pagina), i / 2, (i % 2) * 2);
        g->addWidget(e, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    if (QLatin1String(p.sufixo) == QLatin1String("_CONT")) {
        auto* uf = new TDBComboBox(pagina);
        uf->setObjectName(QStringLiteral("cbCRC_CONT_UF"));
        uf->setItens(TFrmEntidade_::estados());
        uf->setDataSource(dsEntidade);
        uf->setDataField(QStringLiteral("CRC_CONT_UF"));
        uf->installEventFilter(this);
        g->addWidget(new QLabel(QStringLiteral("UF do CRC"), pagina), i / 2, (i % 2) * 2);
        g->addWidget(uf, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    g->setRowStretch(i / 2 + 1, 1);
    return pagina;
}

void TFrmEntidade::executa(const std::function<void()>& acao)
{
    ExecutaAcao(this, acao);
}

void TFrmEntidade::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!event->spontaneous() && !m_dm)
        executa([this] { FormShow(); });
}

void TFrmEntidade::FormShow()
{
    m_dm = std::make_unique<TdmCadEntidade>();
    dsEntidade->setDataSet(&DM->CdsEntidade);
    dsCliente->setDataSet(&DM->CdsCliente);
    DBGrid1->DefineDataSet(&DM->CdsEntidade);
    Desabilita_Campos(this);
    m_dm->iniciaForm();
    PageControl1->setCurrentIndex(0);
    BtnCancel->setText(QStringLiteral("Cancela&r"));
    BtnCancel->setEnabled(true);
    BtnOk->setEnabled(false);
    rgAssessoria->setEnabled(false);
    rgContaUnica->setEnabled(false);
    if (!DM->CdsCliente.Active())
        DM->CdsCliente.Open();
    m_exercicio = DM->CdsCliente.IsEmpty()
                      ? 0
                      : DM->CdsCliente.FieldByName(QStringLiteral("MEXER")).AsString().trimmed().toInt();
    pnContaUnica->setVisible(m_exercicio > 2018);
    grpArt20->setVisible(m_exercicio > 2024);
    if (m_exercicio > 2024) {
        dsDoc->setDataSet(&m_dm->cdsDoc);
        m_dm->AtualizarDocumentos();
        mostraDocumento();
    }
    mostraPainelFornecedor();
    mostraPainelLei();
}

void TFrmEntidade::closeEvent(QCloseEvent* event)
{
    TForm::closeEvent(event);
    if (event->isAccepted())
        liberaModulo();
}

void TFrmEntidade::liberaModulo()
{
    if (m_dm && editando())
        m_dm->fechar();
    if (DBGrid1)
        DBGrid1->DefineDataSet(nullptr);
    if (dsDoc)
        dsDoc->setDataSet(nullptr);
    if (dsEntidade)
        dsEntidade->setDataSet(nullptr);
    if (dsCliente)
        dsCliente->setDataSet(nullptr);
    m_dm.reset();
}

bool TFrmEntidade::editando() const
{
    return !btnAlterar->isEnabled();
}

void TFrmEntidade::estadoConsulta()
{
    Desabilita_Campos(this);
    BtnOk->setEnabled(false);
    BtnCancel->setText(QStringLiteral("Fechar"));
    BtnCancel->setEnabled(true);
    rgAssessoria->setEnabled(false);
    rgContaUnica->setEnabled(false);
}

void TFrmEntidade::mostraFalha(TMsgDlgType tipo)
{
    Mensagem_OK(m_dm->MsgErro, tipo);
    if (m_dm->ComponenteFocus.isEmpty())
        return;
    if (auto* w = findChild<QWidget*>(m_dm->ComponenteFocus); w && w->isEnabled() && w->isVisible())
        w->setFocus();
}

void TFrmEntidade::mostraPainelFornecedor()
{
    grpFornecedor->setVisible(rgAssessoria->valorAtual() == QLatin1String("1"));
}

void TFrmEntidade::mostraPainelLei()
{
    pnLeiContaUnica->setVisible(rgContaUnica->valorAtual() == QLatin1String("S"));
}

void TFrmEntidade::mostraDocumento()
{
    TClientDataSet& doc = m_dm->cdsDoc;
    if (!doc.Active() || doc.IsEmpty())
        lblDocumento->setText(QStringLiteral("Nenhum Documento Salvo!"));
    else if (doc.FieldByName(QStringLiteral("TEM_ARQDIGITAL")).AsString() == QLatin1String("S"))
        lblDocumento->setText(QStringLiteral("Anexo: ") + doc.FieldByName(QStringLiteral("TPARQDIGITAL")).AsString()
                              + QStringLiteral(" - ") + doc.FieldByName(QStringLiteral("DOCUMENTO_URI")).AsString());
    else
        lblDocumento->setText(QStringLiteral("Não existe anexo para visualizar!"));
}

void TFrmEntidade::btnAlterarClick()
{
    if (!m_dm)
        return;
    Habilita_Campos(this);
    BtnCancel->setText(QStringLiteral("Cancelar"));
    BtnCancel->setEnabled(true);
    m_dm->alterar();
    PageControl1->setCurrentIndex(0);
    if (QWidget* cnpj = Edit(QStringLiteral("CGC")))
        cnpj->setFocus();
    BtnOk->setEnabled(true);
    btnAlterar->setEnabled(false);
    rgAssessoria->setEnabled(true);
    rgContaUnica->setEnabled(true);
}

void TFrmEntidade::BtnOkClick()
{
    if (!m_dm)
        return;
    // The edit holding the focus hands its text over first.
    if (auto* e = qobject_cast<TDBEdit*>(focusWidget()))
        e->DataLink().UpdateRecord();
    try {
        m_dm->confirmar();
    } catch (...) {
        if (DM->Conexao.InTransaction())
            DM->Conexao.Rollback();
        throw;
    }
    if (m_dm->Erros != 0) {
        if (DM->Conexao.InTransaction())
            DM->Conexao.Rollback();
        Mensagem_OK(QStringLiteral("Erro ao Gravar o Registro!"), mtError);
        return;
    }
    if (DM->Conexao.InTransaction())
        DM->Conexao.Commit();
    estadoConsulta();
}

void TFrmEntidade::BtnCancelClick()
{
    if (btnAlterar->isEnabled()) {
        FechaJanela(this);
        return;
    }
    estadoConsulta();
    if (m_dm)
        m_dm->fechar();
    mostraPainelFornecedor();
    mostraPainelLei();
}

void TFrmEntidade::cpfExit(const QString& edit)
{
    if (!m_dm)
        return;
    for (const auto& p : TFrmEntidade_::papeis()) {
        if (!p.nomeCpf || edit != QStringLiteral("edCPF") + QLatin1String(p.sufixo))
            continue;
        auto* e = findChild<TDBEdit*>(edit);
        if (!e)
            return;
        m_dm->LimparMsgs();
        if (!m_dm->cpfValido(QString::fromUtf8(p.nomeCpf), e->text(), edit)) {
            TFrmEntidade_::atencao(m_dm->MsgErro, this);
            if (e->isEnabled() && e->isVisible())
                e->setFocus();
        }
        return;
    }
}

void TFrmEntidade::edFornecedorExit()
{
    lblFornecedor->clear();
    mostraPainelFornecedor();
    if (!grpFornecedor->isVisible() && rgAssessoria->valorAtual() != QLatin1String("1"))
        return;
    const QString texto = edFornecedor->text().trimmed();
    if (texto.isEmpty())
        return;
    bool numero = false;
    const qint64 codigo = texto.toLongLong(&numero);
    bool achou = false;
    if (numero) {
        TClientDataSet& q = DM->CdsAux1;
        q.Close();
        q.setCommandText(QStringLiteral("SELECT NOME FROM DESFOR WHERE CODIF = :CODIF"));
        q.Params().ParamByName(QStringLiteral("CODIF")).setValue(Variant(codigo));
        q.Open();
        achou = !q.IsEmpty();
        if (achou)
            lblFornecedor->setText(q.FieldByName(QStringLiteral("NOME")).AsString());
        q.Close();
    }
    if (!achou)
        btnFornecedorClick();
}

void TFrmEntidade::btnFornecedorClick()
{
    QString codigo;
    if (EscolheFornecedor && EscolheFornecedor(this, codigo) && !codigo.isEmpty()
        && EmEdicao(DM->CdsEntidade)) {
        DM->CdsEntidade.FieldByName(QStringLiteral("CODIF_ASSESS_CONTABIL")).setAsString(codigo);
        TClientDataSet& q = DM->CdsAux1;
        q.Close();
        q.setCommandText(QStringLiteral("SELECT NOME FROM DESFOR WHERE CODIF = :CODIF"));
        q.Params().ParamByName(QStringLiteral("CODIF")).setValue(Variant(codigo.toLongLong()));
        q.Open();
        lblFornecedor->setText(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("NOME")).AsString());
        q.Close();
    }
    if (edFornecedor->isEnabled() && edFornecedor->isVisible())
        edFornecedor->setFocus();
}

void TFrmEntidade::edOrgaoRespExit()
{
    const QString texto = edOrgaoResp->text();
    if (texto.trimmed().isEmpty() || !EmEdicao(DM->CdsEntidade))
        return;
    const QString codigo = Completa_Zeros(Remove_Espacos(texto), 2);
    DM->CdsEntidade.FieldByName(QStringLiteral("ORGAO_RESPLIC")).setAsString(codigo);
    edOrgaoResp->setText(codigo);
}

void TFrmEntidade::btnUnidadeClick()
{
    QString codigo;
    if (EscolheUnidade && EscolheUnidade(this, codigo) && EmEdicao(DM->CdsEntidade))
        DM->CdsEntidade.FieldByName(QStringLiteral("UNID_RESPLIC")).setAsString(codigo);
}

void TFrmEntidade::btnArquivoClick()
{
    const QString pasta = edArqDigital->text().trimmed().isEmpty()
                              ? QString()
                              : QFileInfo(edArqDigital->text().trimmed()).absolutePath();
    const QStringList arquivos = DialogService().ChooseFiles({QString(), pasta, this});
    if (arquivos.isEmpty())
        return;
    edArqDigital->setText(arquivos.first());
    if (Pergunta(QStringLiteral("Deseja Inserir / Alterar o documento selecionado?"), mtConfirmation, {mbYes, mbNo},
                 mbYes)
        == mrYes)
        Anexar_art_20();
}

void TFrmEntidade::Anexar_art_20()
{
    if (!m_dm)
        return;
    m_dm->AtualizarDocumentos();
    const QString caminho = edArqDigital->text();
    if (caminho.trimmed().isEmpty()) {
        Mensagem_OK(QStringLiteral("Selecione o Arquivo Digitalizado Antes de Inserir / Alterar!"), mtInformation);
        return;
    }
    if (m_dm->IncluirDocumento(caminho, chkCompactar->isChecked())) {
        Mensagem_OK(m_dm->MsgSucesso, mtInformation);
        edArqDigital->clear();
    } else {
        DM->ShowCarregando(false, QString());
        mostraFalha(mtError);
    }
    mostraDocumento();
}

void TFrmEntidade::btnVerPDFClick()
{
    if (!m_dm)
        return;
    m_dm->AtualizarDocumentos();
    mostraDocumento();
    TClientDataSet& doc = m_dm->cdsDoc;
    if (doc.IsEmpty()) {
        Mensagem_OK(QStringLiteral("Nenhum Documento Salvo!"), mtInformation);
        return;
    }
    if (doc.FieldByName(QStringLiteral("TPARQDIGITAL")).AsString().trimmed().isEmpty()) {
        Mensagem_OK(QStringLiteral("Não existe anexo para visualizar!"), mtInformation);
        return;
    }
    // Written into the module's own folder, never into the program's.
    QString caminho;
    m_dm->VisualizarDocumento(m_dm->PastaPrivada(), caminho);
    if (caminho.isEmpty()) {
        Mensagem_OK(m_dm->MsgErro, mtWarning);
        return;
    }
    if (MostraDocumento)
        MostraDocumento(this, caminho);
}

bool TFrmEntidade::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (SaindoDeVerdade(event)) {
            const QString nome = watched->objectName();
            if (watched == edOrgaoResp)
                executa([this] { edOrgaoRespExit(); });
            else if (watched == edFornecedor)
                executa([this] { edFornecedorExit(); });
            else if (nome.startsWith(QLatin1String("edCPF_")))
                executa([this, nome] { cpfExit(nome); });
        }
        return TForm::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return TForm::eventFilter(watched, event);
    const auto* tecla = static_cast<QKeyEvent*>(event);
    if (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return TForm::eventFilter(watched, event);
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    if (qobject_cast<TDBComboBox*>(watched)) {
        if (enter) {
            focusNextChild();
            return true;
        }
        return TForm::eventFilter(watched, event);
    }
    if (watched == edFornecedor)
        return TForm::eventFilter(watched, event);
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
