#include "registrations/ui/TFrmProcLic.h"
#include "registrations/ui/AcaoJanela.h"

#include "controls/ui/TEvDateEdit.h"
#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/ui/TAplicacao.h"
#include "core/TDM.h"
#include "core/ui/TFrmPesquisaEmpresa.h"
#include "platform/dataset/TField.h"
#include "platform/ini/TIniFile.h"
#include "registrations/TdmProcLic.h"
#include "registrations/ui/TGradeCadastro.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace TFrmProcLic_ {

QLabel* rotulo(const QString& texto, QWidget* controle, QWidget* parent)
{
    auto* l = new QLabel(texto, parent);
    l->setBuddy(controle);
    return l;
}

QLineEdit* soDigitos(int tamanho, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setMaxLength(tamanho);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

TColunaGrade coluna(const char* campo, const char* titulo, bool editavel = false)
{
    TColunaGrade c;
    c.Campo = QLatin1String(campo);
    c.Titulo = QString::fromUtf8(titulo);
    c.Editavel = editavel;
    return c;
}

// The court texts: the module's rule stores a blank one as null.
TColunaGrade textoTribunal(const char* campo, const char* titulo, int tamanho)
{
    TColunaGrade c = coluna(campo, titulo, true);
    c.TamanhoMaximo = tamanho;
    c.DefineTexto = &TdmProcLic::cdsProclicCampoTCESetText;
    return c;
}

std::vector<TColunaGrade> colunasProcessos()
{
    return {coluna("PROCLIC", "Nro. Processo"),
            textoTribunal("CODTCE", "Nro. Processo TCE", 12),
            textoTribunal("ORGAO_TCE", "Órgão Responsável", 2),
            textoTribunal("UNIDADE_TCE", "Unidade Responsável", 8),
            coluna("DTHOM", "Data de Homologação"),
            coluna("DTENVIO_TCE", "Data de Envio TCE", true)};
}

std::vector<TColunaGrade> colunasControle()
{
    TColunaGrade retificou = coluna("REENVIO_PRIMEIRO_PCTE", "Retificou o pacote anterior (S/N)", true);
    retificou.Tipo = TColunaGrade::TTipo::Lista;
    retificou.Itens = {QStringLiteral("S"), QStringLiteral("N")};
    TColunaGrade remessa = coluna("NROSEQ_REMESSA", "Nro. Remessa", true);
    remessa.Tipo = TColunaGrade::TTipo::Digitos;
    remessa.TamanhoMaximo = 9;
    TColunaGrade recibo = coluna("RECIBO_TCE", "Informação Complementar (Controle Interno)", true);
    recibo.Largura = 300;
    return {coluna("EMPRESA", "Entidade"),
            coluna("MES", "Mês"),
            coluna("ARQUIVO", "Arquivo"),
            coluna("PROCLIC", "Processo Licitatório"),
            coluna("ANO_PROCESSO", "Ano do Processo"),
            coluna("PACOTE", "Nº do Pacote"),
            retificou,
            coluna("CODPUBL", "Cód. Publicação"),
            coluna("NROPUBL", "Nro. Publicação"),
            coluna("DTPUB", "Data da Publicação"),
            remessa,
            recibo};
}

const char* const kMeses[] = {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO",    "04 - ABRIL",
                              "05 - MAIO",    "06 - JUNHO",     "07 - JULHO",    "08 - AGOSTO",
                              "09 - SETEMBRO", "10 - OUTUBRO",  "11 - NOVEMBRO", "12 - DEZEMBRO"};

} // namespace TFrmProcLic_

TFrmProcLic::TFrmProcLic(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("FrmProcLic"));
    setWindowTitle(QStringLiteral("Processos Licitatórios"));
    montaTela();
    EscolheEntidade = [](QWidget* pai, QString& empresa, QString& nome) {
        return TFrmPesquisaEmpresa::Escolher(pai, empresa, nome);
    };
}

TFrmProcLic::~TFrmProcLic()
{
    liberaModulo();
}

void TFrmProcLic::montaTela()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tsProcessos = montaProcessos();
    tsControleEdital = montaControle();
    PageControl1->addTab(tsProcessos, QStringLiteral("Processos Licitatórios"));
    PageControl1->addTab(tsControleEdital, QStringLiteral("Controle EDITAL"));
    PageControl1->setTabVisible(1, false);

    BtnOk = new QPushButton(QStringLiteral("&Salvar"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnCancel = new QPushButton(QStringLiteral("Cancela&r"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnSair = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    for (QPushButton* b : {BtnOk, BtnCancel, BtnSair})
        b->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancel);
    botoes->addWidget(BtnSair);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(botoes);
    resize(1000, 620);

    liga(BtnOk, &TFrmProcLic::BtnOkClick);
    liga(BtnCancel, &TFrmProcLic::BtnCancelClick);
    liga(BtnSair, &TFrmProcLic::BtnSairClick);
}

QWidget* TFrmProcLic::montaProcessos()
{
    using namespace TFrmProcLic_;
    auto* pagina = new QWidget(PageControl1);
    pagina->setObjectName(QStringLiteral("tsProcessos"));

    auto* filtros = new QGroupBox(pagina);
    auto* g = new QGridLayout(filtros);
    edtProclic = new QLineEdit(filtros);
    edtProclic->setObjectName(QStringLiteral("edtProclic"));
    edtProclic->setInputMask(QStringLiteral("999999/99;_"));
    edtCodTce = new QLineEdit(filtros);
    edtCodTce->setObjectName(QStringLiteral("edtCodTce"));
    edtCodTce->setMaxLength(12);
    edtDataHom = new TEvDateEdit(filtros);
    edtDataHom->setObjectName(QStringLiteral("edtDataHom"));
    edtDataEnvioTCE = new TEvDateEdit(filtros);
    edtDataEnvioTCE->setObjectName(QStringLiteral("edtDataEnvioTCE"));
    edtOrgaoResp = soDigitos(2, filtros);
    edtOrgaoResp->setObjectName(QStringLiteral("edtOrgaoResp"));
    edtUnidResp = soDigitos(8, filtros);
    edtUnidResp->setObjectName(QStringLiteral("edtUnidResp"));
    const std::pair<const char*, QWidget*> campos[] = {
        {"Nro. Processo", edtProclic},        {"Nro. Processo TCE", edtCodTce},
        {"Data de Homologação", edtDataHom},  {"Data de Envio TCE", edtDataEnvioTCE},
        {"Órgão Responsável", edtOrgaoResp}, {"Unidade Responsável", edtUnidResp}};
    int col = 0;
    for (const auto& [titulo, controle] : campos) {
        g->addWidget(rotulo(QString::fromUtf8(titulo), controle, filtros), 0, col);
        g->addWidget(controle, 1, col);
        controle->installEventFilter(this);
        ++col;
    }
    btnPesquisar = new QPushButton(QStringLiteral("Pesquisar"), filtros);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnimport = new QPushButton(QStringLiteral("Importar do Exerc. Ant."), filtros);
    btnimport->setObjectName(QStringLiteral("btnimport"));
    for (QPushButton* b : {btnPesquisar, btnimport})
        b->setAutoDefault(false);
    g->addWidget(btnPesquisar, 1, col++);
    g->addWidget(btnimport, 1, col);

    DBGrid1 = new TGradeCadastro(pagina);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->DefineColunas(colunasProcessos());

    auto* v = new QVBoxLayout(pagina);
    v->addWidget(filtros);
    v->addWidget(DBGrid1, 1);
    v->addWidget(TGradeCadastro::Legenda(pagina));

    liga(btnPesquisar, &TFrmProcLic::btnPesquisarClick);
    liga(btnimport, &TFrmProcLic::btnimportClick);
    return pagina;
}

QWidget* TFrmProcLic::montaControle()
{
    using namespace TFrmProcLic_;
    auto* pagina = new QWidget(PageControl1);
    pagina->setObjectName(QStringLiteral("tsControleEdital"));

    lblAviso = new QLabel(QStringLiteral("ATENÇÃO: ESTE CONTROLE DE REMESSAS SERÁ DESCONTINUADO EM 2026, FAVOR UTILIZAR "
                                         "O NOVO CONTROLE! MENU LATERAL > COMPRAS/LICITAÇÕES > CONTROLE DE REMESSAS"),
                          pagina);
    lblAviso->setObjectName(QStringLiteral("lblAviso"));
    lblAviso->setWordWrap(true);
    lblAviso->setStyleSheet(QStringLiteral("QLabel { color: #B00000; font-weight: bold; }"));

    grpEntidade = new QGroupBox(QStringLiteral("  Entidade Contábil  "), pagina);
    grpEntidade->setObjectName(QStringLiteral("grpEntidade"));
    auto* ge = new QHBoxLayout(grpEntidade);
    edEmpresa = new QLineEdit(grpEntidade);
    edEmpresa->setObjectName(QStringLiteral("edEmpresa"));
    edEmpresa->setMaximumWidth(70);
    edEmpresa->installEventFilter(this);
    btnEntidade = new QToolButton(grpEntidade);
    btnEntidade->setObjectName(QStringLiteral("btnEntidade"));
    btnEntidade->setText(QStringLiteral("..."));
    lblNome = new QLabel(grpEntidade);
    lblNome->setObjectName(QStringLiteral("lblNome"));
    ge->addWidget(edEmpresa);
    ge->addWidget(btnEntidade);
    ge->addWidget(lblNome, 1);

    cmbMesEdital = new QComboBox(pagina);
    cmbMesEdital->setObjectName(QStringLiteral("cmbMesEdital"));
    for (const char* mes : kMeses)
        cmbMesEdital->addItem(QString::fromUtf8(mes));
    cmbArquivoEdital = new QComboBox(pagina);
    cmbArquivoEdital->setObjectName(QStringLiteral("cmbArquivoEdital"));

    pnpacote = new QWidget(pagina);
    pnpacote->setObjectName(QStringLiteral("pnpacote"));
    auto* gp = new QVBoxLayout(pnpacote);
    gp->setContentsMargins(0, 0, 0, 0);
    spinpcte = new QSpinBox(pnpacote);
    spinpcte->setObjectName(QStringLiteral("spinpcte"));
    spinpcte->setRange(0, 3);
    spinpcte->setValue(0);
    gp->addWidget(rotulo(QStringLiteral("Pacote"), spinpcte, pnpacote));
    gp->addWidget(spinpcte);
    pnpacote->setVisible(false);

    btnFiltrarEdital = new QPushButton(QStringLiteral("Filtrar"), pagina);
    btnFiltrarEdital->setObjectName(QStringLiteral("btnFiltrarEdital"));
    btnFiltrarEdital->setAutoDefault(false);
    lblsequencia = new QLabel(pagina);
    lblsequencia->setObjectName(QStringLiteral("lblsequencia"));
    QFont negrito = lblsequencia->font();
    negrito.setBold(true);
    lblsequencia->setFont(negrito);

    auto* topo = new QHBoxLayout;
    topo->addWidget(grpEntidade, 2);
    auto* mes = new QVBoxLayout;
    mes->addWidget(rotulo(QStringLiteral("Mês"), cmbMesEdital, pagina));
    mes->addWidget(cmbMesEdital);
    topo->addLayout(mes);
    auto* arquivo = new QVBoxLayout;
    arquivo->addWidget(rotulo(QStringLiteral("Arquivo"), cmbArquivoEdital, pagina));
    arquivo->addWidget(cmbArquivoEdital);
    topo->addLayout(arquivo);
    topo->addWidget(pnpacote);
    topo->addWidget(btnFiltrarEdital, 0, Qt::AlignBottom);
    topo->addStretch(1);

    grdControleEdital = new TGradeCadastro(pagina);
    grdControleEdital->setObjectName(QStringLiteral("grdControleEdital"));
    grdControleEdital->DefineColunas(colunasControle());
    grdControleEdital->DefineZebrado(true);

    auto* v = new QVBoxLayout(pagina);
    v->addWidget(lblAviso);
    v->addLayout(topo);
    v->addWidget(lblsequencia);
    v->addWidget(grdControleEdital, 1);
    v->addWidget(TGradeCadastro::Legenda(pagina));

    liga(btnEntidade, &TFrmProcLic::btnEntidadeClick);
    liga(btnFiltrarEdital, &TFrmProcLic::btnFiltrarEditalClick);
    return pagina;
}

bool TFrmProcLic::ControleVisivel() const
{
    return PageControl1->isTabVisible(PageControl1->indexOf(tsControleEdital));
}

void TFrmProcLic::liga(QAbstractButton* botao, void (TFrmProcLic::*acao)())
{
    connect(botao, &QAbstractButton::clicked, this, [this, acao] { executa(acao); });
}

void TFrmProcLic::executa(void (TFrmProcLic::*acao)())
{
    ExecutaAcao(this, acao);
}

void TFrmProcLic::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!event->spontaneous() && !m_dm)
        executa(&TFrmProcLic::FormShow);
}

void TFrmProcLic::FormShow()
{
    const int iProcessos = PageControl1->indexOf(tsProcessos);
    const int iControle = PageControl1->indexOf(tsControleEdital);
    PageControl1->setCurrentIndex(iProcessos);
    PageControl1->setTabVisible(iControle, false);

    TFDQuery& cliente = DM->QRCliente;
    if (!cliente.Active())
        cliente.Open();
    m_exercicio = cliente.FieldByName(QStringLiteral("MEXER")).AsString().trimmed().toInt();

    m_dm = std::make_unique<TdmProcLic>();
    DBGrid1->DefineDataSet(&m_dm->cdsProclic);

    if (m_exercicio > 2019 && m_exercicio <= 2025) {
        PageControl1->setTabVisible(iControle, true);
        cmbArquivoEdital->clear();
        if (m_exercicio < 2025)
            cmbArquivoEdital->addItems({QStringLiteral("RALIC"), QStringLiteral("REDISPI")});
        else
            cmbArquivoEdital->addItems({QStringLiteral("EDITAL"), QStringLiteral("REGADESAO"), QStringLiteral("DISPENSA")});
        cmbArquivoEdital->setCurrentIndex(0);
        const TIniFile ini(Arquivo_Configuracao(QStringLiteral("GAVROPARAM.ini")));
        edEmpresa->setText(ini.ReadString(QStringLiteral("GAVRO"), QStringLiteral("ENTIDADE"), QString()));
        // The generators keep their month box's index there; 12 (closing) selects nothing.
        const int mes = ini.ReadInteger(QStringLiteral("GAVRO"), QStringLiteral("MES"), 0);
        cmbMesEdital->setCurrentIndex(mes >= 0 && mes < cmbMesEdital->count() ? mes : -1);
        edEmpresaExit();
    }
    const bool controle = ControleVisivel();
    m_pacote = controle && m_exercicio > 2024;
    pnpacote->setVisible(m_pacote);
    if (controle)
        grdControleEdital->DefineDataSet(&m_dm->cdsControleEdital);

    m_dm->iniciaForm(controle);
    if (controle)
        btnFiltrarEditalClick();
}

void TFrmProcLic::closeEvent(QCloseEvent* event)
{
    TForm::closeEvent(event);
    if (event->isAccepted())
        liberaModulo();
}

void TFrmProcLic::liberaModulo()
{
    // The grids let go of the datasets before they go.
    if (DBGrid1)
        DBGrid1->DefineDataSet(nullptr);
    if (grdControleEdital)
        grdControleEdital->DefineDataSet(nullptr);
    m_dm.reset();
}

void TFrmProcLic::keyPressEvent(QKeyEvent* event)
{
    if (EscSozinho(event)) {
        BtnSair->click();
        return;
    }
    TForm::keyPressEvent(event);
}

bool TFrmProcLic::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (SaindoDeVerdade(event)) {
            if (watched == edtProclic)
                executa(&TFrmProcLic::edtProclicExit);
            else if (watched == edEmpresa)
                executa(&TFrmProcLic::edEmpresaExit);
        }
        return TForm::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return TForm::eventFilter(watched, event);
    const auto* tecla = static_cast<QKeyEvent*>(event);
    if (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return TForm::eventFilter(watched, event);
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    if (tecla->key() == Qt::Key_Up) {
        focusPreviousChild();
        return true;
    }
    if (tecla->key() == Qt::Key_Down || (enter && watched == edEmpresa)) {
        focusNextChild();
        return true;
    }
    if (enter) {
        // Any of the search edits: the process number in its form, then the search.
        executa(&TFrmProcLic::edtProclicEnter);
        return true;
    }
    return TForm::eventFilter(watched, event);
}

QString TFrmProcLic::TextoProcesso() const
{
    QString t = edtProclic->displayText();
    t.replace(QLatin1Char('_'), QLatin1Char(' '));
    return t;
}

void TFrmProcLic::edtProclicExit()
{
    const QString texto = TextoProcesso();
    if (texto.trimmed().isEmpty() || texto.trimmed() == QLatin1String("/"))
        return;
    if (!DM->CdsCliente.Active())
        DM->CdsCliente.Open();
    const QString exercicio = DM->CdsCliente.FieldByName(QStringLiteral("MEXER")).AsString();
    // A number part without digits raises here and the edit keeps its text.
    edtProclic->setText(TdmProcLic::NormalizaProcesso(texto, exercicio));
}

void TFrmProcLic::edtProclicEnter()
{
    edtProclicExit();
    btnPesquisarClick();
}

void TFrmProcLic::confirmaEdicoes()
{
    DBGrid1->ConfirmaEdicao();
    grdControleEdital->ConfirmaEdicao();
}

void TFrmProcLic::btnPesquisarClick()
{
    if (!m_dm)
        return;
    DBGrid1->ConfirmaEdicao();
    // The typed values go as they are: the module compares them as data.
    m_dm->pesquisar(TextoProcesso(), edtCodTce->text(), edtDataHom->DateText(), edtDataEnvioTCE->DateText(),
                    edtOrgaoResp->text(), edtUnidResp->text());
}

void TFrmProcLic::btnimportClick()
{
    if (!m_dm)
        return;
    DBGrid1->ConfirmaEdicao();
    m_dm->Importa_Dados_CADLIC_exerc_ant();
}

void TFrmProcLic::BtnOkClick()
{
    if (!m_dm)
        return;
    confirmaEdicoes();
    m_dm->salvar(ControleVisivel());
}

void TFrmProcLic::BtnCancelClick()
{
    if (!m_dm)
        return;
    DBGrid1->DescartaEdicao();
    grdControleEdital->DescartaEdicao();
    m_dm->cancelar(ControleVisivel());
}

void TFrmProcLic::BtnSairClick()
{
    FechaJanela(this);
}

void TFrmProcLic::edEmpresaExit()
{
    lblNome->clear();
    const QString texto = edEmpresa->text().trimmed();
    if (texto.isEmpty())
        return;
    bool numero = false;
    const qint64 codigo = texto.toLongLong(&numero);
    QString nome;
    bool achou = false;
    if (numero && DM) {
        TClientDataSet& q = DM->CdsAux1;
        q.Close();
        q.setCommandText(QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"));
        q.Params().ParamByName(QStringLiteral("EMPRESA")).setValue(Variant(codigo));
        q.Open();
        achou = !q.IsEmpty();
        if (achou)
            nome = q.FieldByName(QStringLiteral("NOME")).AsString();
        q.Close();
    }
    if (achou)
        lblNome->setText(nome);
    else
        btnEntidadeClick();
}

void TFrmProcLic::btnEntidadeClick()
{
    QString empresa, nome;
    if (EscolheEntidade && EscolheEntidade(this, empresa, nome)) {
        edEmpresa->setText(empresa);
        lblNome->setText(nome);
    }
    if (PageControl1->currentWidget() == tsControleEdital && edEmpresa->isEnabled())
        edEmpresa->setFocus();
}

void TFrmProcLic::btnFiltrarEditalClick()
{
    if (!m_dm || !ControleVisivel())
        return;
    grdControleEdital->ConfirmaEdicao();
    // Registering new publications reopens the control rows: what was typed
    // is saved first or the filter waits.
    if (m_dm->ControleEditalPendente()) {
        if (Pergunta(QStringLiteral("Existem alterações não salvas no Controle EDITAL. Deseja salvá-las antes de "
                                    "filtrar?"),
                     mtConfirmation, {mbYes, mbNo}, mbYes)
            != mrYes)
            return;
        if (!m_dm->salvar(true, false))
            return;
    }
    lblsequencia->setText(QStringLiteral("Próximo Sequencial da Remessa: ")
                          + QString::number(m_dm->ProximaSequenciaEdital()));
    const QString mes = cmbMesEdital->currentIndex() >= 0 ? cmbMesEdital->currentText().left(2) : QString();
    const QString arquivo = cmbArquivoEdital->currentText();
    if (m_pacote)
        m_dm->filtrarPreviaEdital(edEmpresa->text(), mes, arquivo, spinpcte->value());
    else
        m_dm->filtrarPreviaEdital(edEmpresa->text(), mes, arquivo);
}
