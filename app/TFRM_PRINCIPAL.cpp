/*
 * Runs the main window: builds its actions, side bar, top strip and status bar, takes the session
 * over and opens the other windows by class name. The action name ties the parts together, as
 * handlers, buttons and permissions find an action by it. The start is spread over time:
 * construction and Inicia, then FormShow at the first show, then the imports after the first
 * paint. AnoATU, read from the client row in FormShow, later decides which generator and DIPR
 * windows open.
 */
#include "app/TFRM_PRINCIPAL.h"

#include "documents/CriaKXFileManager.h"
#include "documents/fluxo/CriaFluxoKWIM.h"
#include "log/TdmLogErros.h"

#include <QFileInfo>

#include "app/TBarraGrupos.h"
#include "app/TFrmPermissao.h"
#include "app/TImportaRestos.h"
#include "core/ui/TJanelasModulo.h"
#include "app/TPermissoesPrincipal.h"
#include "app/TRegraMDI.h"
#include "app/TTextoRolante.h"
#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "core/ui/TForm.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDBatchTransaction.h"
#include "platform/ini/TIniFile.h"
#include "platform/os/IShell.h"
#include "platform/text/Format.h"
#include "platform/ui/IDialogService.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

#include <utility>

TFRM_PRINCIPAL* FRM_PRINCIPAL = nullptr;

namespace TFRM_PRINCIPAL_ {

const QString kAtencao = QStringLiteral("Atenção");
const QString kTribunal = QStringLiteral("TRIBUNAL DE CONTAS DO ESTADO DE MINAS GERAIS - SICOM");

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

QStringList linhas(const char* utf8) { return u(utf8).split(QLatin1Char('\n')); }

} // namespace TFRM_PRINCIPAL_

// The delegated constructor finishes the whole widget tree before Inicia runs, so the permissions
// applied there find the actions and groups they filter.
TFRM_PRINCIPAL::TFRM_PRINCIPAL(const TSessaoInformada& sessao, QWidget* parent) : TFRM_PRINCIPAL(parent)
{
    Inicia(sessao);
}

TFRM_PRINCIPAL::TFRM_PRINCIPAL(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FRM_PRINCIPAL"));
    setWindowTitle(TituloProjeto());
    // Its normal size within the screen it opens on: a screen of 1366x768
    // has fewer than 800 rows, and without a window manager nothing maximizes it.
    QSize tamanho(1280, 800);
    // With an available area of 1366x728 the window becomes 1280x728, each dimension being cut
    // separately. Without a screen the normal size stays.
    if (const QScreen* tela = screen())
        tamanho = tamanho.boundedTo(tela->availableGeometry().size());
    resize(tamanho);

    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("AreaMDI"));
    m_area->setBackground(QColor(0x8C, 0xA6, 0xC0));
    m_mdi = std::make_unique<TRegraMDI>(*m_area, *this);

    // The actions come first, because montaBarra looks them up by name and reads their captions to
    // build the buttons.
    montaAcoes();
    montaTopo();
    auto* centro = new QWidget(this);
    auto* layout = new QHBoxLayout(centro);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_barra = new TBarraGrupos(centro);
    montaBarra();
    layout->addWidget(m_barra);
    layout->addWidget(m_area, 1);
    setCentralWidget(centro);
    montaStatus();
}

TFRM_PRINCIPAL::~TFRM_PRINCIPAL()
{
    // Cleared only when it points to this window, so destroying another instance does not take the
    // pointer away from the one in use.
    if (FRM_PRINCIPAL == this)
        FRM_PRINCIPAL = nullptr;
}

// ---- construction

QAction* TFRM_PRINCIPAL::novaAcao(const char* nome, const QString& titulo)
{
    auto* a = new QAction(titulo, this);
    a->setObjectName(QString::fromLatin1(nome));
    // Kept twice: m_acoes holds the creation order for the permission pass, m_porNome serves the
    // lookups. Names must be unique, since a repeated one would replace the map entry while both
    // actions stayed in the list.
    m_acoes.push_back(a);
    m_porNome[a->objectName()] = a;
    return a;
}

// A newline in a caption becomes the line break of the side-bar button. The blank before it
// matters: Titulo joins the lines with nothing between them, so "Unidades \nOrçamentárias" reads
// "Unidades Orçamentárias" in the option list.
void TFRM_PRINCIPAL::montaAcoes()
{
    novaAcao("actGeradorCSV", TFRM_PRINCIPAL_::u("Gerador CSV"));
    novaAcao("actLogErros", TFRM_PRINCIPAL_::u("Log de Erros"));
    novaAcao("actArqErro", TFRM_PRINCIPAL_::u("Permite Geração de Arquivo com Erro"));
    novaAcao("actEntidades", TFRM_PRINCIPAL_::u("Entidades"));
    novaAcao("actResponsaveis", TFRM_PRINCIPAL_::u("Responsáveis"));
    novaAcao("actFornecedores", TFRM_PRINCIPAL_::u("Fornecedores"));
    novaAcao("actCONSID", TFRM_PRINCIPAL_::u("Considerações \n(Arq. CONSID)"));
    novaAcao("actUnidOrcam", TFRM_PRINCIPAL_::u("Unidades \nOrçamentárias"));
    novaAcao("actContratos", TFRM_PRINCIPAL_::u("Contratos"));
    novaAcao("actContaBancaria", TFRM_PRINCIPAL_::u("Conta Bancária"));
    novaAcao("actRestos", TFRM_PRINCIPAL_::u("Restos a Pagar"));
    novaAcao("actExtra", TFRM_PRINCIPAL_::u("Extra \nOrçamentárias"));
    novaAcao("actEmpenhosRPPS", TFRM_PRINCIPAL_::u("Empenhos RPPS"));
    novaAcao("actConvenios", TFRM_PRINCIPAL_::u("Convênios"));
    novaAcao("actLicPrevOrcam", TFRM_PRINCIPAL_::u("Licitação: \nPrevisão Orç."));
    novaAcao("actItensLic", TFRM_PRINCIPAL_::u("Itens da Licit."));
    novaAcao("actProcLic", TFRM_PRINCIPAL_::u("Processos \nLicitatórios"));
    novaAcao("actUnidMedida", TFRM_PRINCIPAL_::u("Unidade de \nMedida"));
    novaAcao("actControleRemessa", TFRM_PRINCIPAL_::u("Controle de Remessas"));
    novaAcao("actRotasEscolares", TFRM_PRINCIPAL_::u("Rotas Escolares"));
    novaAcao("actVeiculos", TFRM_PRINCIPAL_::u("Veículos"));
    novaAcao("actDIPR", TFRM_PRINCIPAL_::u("Arquivo DIPR"));
    novaAcao("actPublicLRF", TFRM_PRINCIPAL_::u("Publicação LRF"));
    novaAcao("actDadosComplLRF", TFRM_PRINCIPAL_::u("Dados \nComplementares"));
    novaAcao("actOperCredLRF", TFRM_PRINCIPAL_::u("Operações \nde Crédito"));
    novaAcao("actSIACE", TFRM_PRINCIPAL_::u("Gerador SIACE"));
    novaAcao("actRelatorios", TFRM_PRINCIPAL_::u("Relatórios"));
    novaAcao("actAnexos", TFRM_PRINCIPAL_::u("Anexos"));
    novaAcao("Permissoes", TFRM_PRINCIPAL_::u("Permissões \nde Usuários"));

    // Handlers are bound after the whole list exists, because liga finds its action by name and
    // connects to whatever the lookup returns.
    liga("actGeradorCSV", [this] { geradorCSV(); });
    liga("actLogErros", [this] { logErros(); });
    ligaJanela("actEntidades", "TFrmEntidade", TModo::MDI);
    ligaJanela("actResponsaveis", "TFrmCadResponsavel", TModo::Modal);
    ligaJanela("actFornecedores", "Tfrm_fornecedor", TModo::MDI);
    ligaJanela("actCONSID", "TFrmConsid", TModo::Modal);
    ligaJanela("actUnidOrcam", "Tfrm_unidadeorcamentaria", TModo::MDI);
    ligaJanela("actContratos", "TFrmContratos", TModo::MDI);
    ligaJanela("actContaBancaria", "Tfrm_contabancaria", TModo::MDI);
    ligaJanela("actRestos", "TFrmRestos", TModo::Modal);
    ligaJanela("actExtra", "TFrmExtraConfig", TModo::MDISobre);
    ligaJanela("actEmpenhosRPPS", "TFrmEmpRPPS", TModo::Modal);
    ligaJanela("actConvenios", "TFrmConvenios", TModo::MDI);
    ligaJanela("actLicPrevOrcam", "TFrmPrevisao", TModo::MDI);
    ligaJanela("actItensLic", "Tfrm_itens", TModo::MDI);
    ligaJanela("actProcLic", "TFrmProcLic", TModo::MDI);
    ligaJanela("actUnidMedida", "TFrmUnidMedida", TModo::MDI);
    ligaJanela("actControleRemessa", "TFrmControleRemessa", TModo::MDI);
    ligaJanela("actRotasEscolares", "TFrmRotasEscolares", TModo::Modal);
    ligaJanela("actVeiculos", "TFrmVeiculos", TModo::MDI);
    liga("actDIPR", [this] { arquivoDIPR(); });
    ligaJanela("actPublicLRF", "TFrmPubLRF", TModo::Modal);
    ligaJanela("actDadosComplLRF", "TFrmDadosLRF", TModo::MDI);
    ligaJanela("actOperCredLRF", "TFrmOperCred", TModo::Modal);
    ligaJanela("actSIACE", "TFrmSIACE", TModo::Modal);
    ligaJanela("actRelatorios", "TFrmRelatorios", TModo::Modal);
    ligaJanela("actAnexos", "TFrmAnexos", TModo::MDI);
    liga("Permissoes", [this] { permissoes(); });
}

// Binds an action to a handler and shows an Exception raised by it right here, at the slot,
// because Qt's signal delivery does not support exceptions passing through it.
void TFRM_PRINCIPAL::liga(const char* acao, std::function<void()> f)
{
    connect(Acao(QString::fromLatin1(acao)), &QAction::triggered, this, [this, f = std::move(f)] {
        try {
            f();
        } catch (const Exception& e) {
            trataErro(e);
        }
    });
}

void TFRM_PRINCIPAL::ligaJanela(const char* acao, const char* classe, TModo modo)
{
    // The lambda keeps its own copy of the class name, which is looked up at the click and not
    // while the window is being built. A class that is not registered therefore costs nothing
    // until its button is used.
    const QString nome = QString::fromLatin1(classe);
    liga(acao, [this, nome, modo] { abreJanela(nome, modo); });
}

void TFRM_PRINCIPAL::montaBarra()
{
    TBarraGrupos& b = *m_barra;
    // The button takes its lines from the action's caption, so the text is written once, in
    // montaAcoes.
    auto botao = [this](TGrupoBarra* g, const char* acao) {
        QAction* a = Acao(QString::fromLatin1(acao));
        return g->AdicionaBotao(a->text().split(QLatin1Char('\n')), a);
    };
    // For buttons that open a window without an action of their own. They do not appear in
    // OpcoesMenu and no permission reaches them, and the click needs the same error handling that
    // liga gives to actions.
    auto semAcao = [this](TGrupoBarra* g, const char* titulo, const char* classe, TModo modo, bool oculto) {
        TBotaoBarra* btn = g->AdicionaBotao(TFRM_PRINCIPAL_::linhas(titulo), nullptr, oculto);
        const QString nome = QString::fromLatin1(classe);
        connect(btn, &QToolButton::clicked, this, [this, nome, modo] {
            try {
                abreJanela(nome, modo);
            } catch (const Exception& e) {
                trataErro(e);
            }
        });
        return btn;
    };

    TGrupoBarra* g = b.AdicionaGrupo(QStringLiteral("grpGerador"), TFRM_PRINCIPAL_::u("Gerador"));
    botao(g, "actGeradorCSV");
    botao(g, "actLogErros");
    // Has no action, so the permissions cannot hide it. As it counts as a visible button,
    // grpGerador stays on the bar after a filter that hides both of its visible actions.
    TBotaoBarra* portalBtn = g->AdicionaBotao({TFRM_PRINCIPAL_::u(" Portal SICOM")});
    portalBtn->setObjectName(QStringLiteral("btnPortal"));
    connect(portalBtn, &QToolButton::clicked, this, [this] { portal(); });
    g->AdicionaBotao({Acao(QStringLiteral("actArqErro"))->text()}, Acao(QStringLiteral("actArqErro")), true);

    g = b.AdicionaGrupo(QStringLiteral("grpConfig"), TFRM_PRINCIPAL_::u("Configurações"));
    for (const char* a : {"actEntidades", "actResponsaveis", "actFornecedores", "actCONSID", "actUnidOrcam",
                          "actContratos"})
        botao(g, a);

    g = b.AdicionaGrupo(QStringLiteral("grpContas"), TFRM_PRINCIPAL_::u("Contas"));
    botao(g, "actContaBancaria");
    botao(g, "actRestos");
    botao(g, "actExtra");
    semAcao(g, "Deduções da\nReceita", "TFrmDeducaoReceita", TModo::Modal, true);
    botao(g, "actEmpenhosRPPS");
    botao(g, "actConvenios");

    g = b.AdicionaGrupo(QStringLiteral("grpCompras"), TFRM_PRINCIPAL_::u("Compras/Licitação"));
    botao(g, "actLicPrevOrcam");
    botao(g, "actItensLic");
    semAcao(g, "Responsáveis\nda Licit.", "TFrmFaseLicitacao", TModo::MDI, true);
    botao(g, "actProcLic");
    botao(g, "actUnidMedida");
    // Kept in a member for two later uses: FormShow sets its year condition, and AplicaPermissoes
    // leaves it out of the group's count. Its caption is given here because the action's own text
    // has a single line.
    m_botaoControleRemessa = g->AdicionaBotao(TFRM_PRINCIPAL_::linhas("Controle de \nRemessas"), Acao(QStringLiteral("actControleRemessa")));

    g = b.AdicionaGrupo(QStringLiteral("grpFrota"), TFRM_PRINCIPAL_::u("Frota"));
    botao(g, "actRotasEscolares");
    botao(g, "actVeiculos");

    g = b.AdicionaGrupo(QStringLiteral("grpRPPS"), TFRM_PRINCIPAL_::u("RPPS"));
    botao(g, "actDIPR");

    g = b.AdicionaGrupo(QStringLiteral("grpDadosLRF"), TFRM_PRINCIPAL_::u("Dados LRF"));
    botao(g, "actPublicLRF");
    botao(g, "actDadosComplLRF");
    botao(g, "actOperCredLRF");
    // The name lets AplicaPermissoes leave this button out of the count. Having no action it would
    // otherwise keep grpDadosLRF visible with the group's three actions hidden.
    semAcao(g, "Divida Consolidada", "TfrmImpDivida", TModo::Modal, false)->setObjectName(QStringLiteral("btnDivida"));

    g = b.AdicionaGrupo(QStringLiteral("grpSIACE"), TFRM_PRINCIPAL_::u("SIACE/LRF"));
    botao(g, "actSIACE");
    g->DefineVisivel(false);

    g = b.AdicionaGrupo(QStringLiteral("grpRel"), TFRM_PRINCIPAL_::u("Relatórios"));
    botao(g, "actRelatorios");
    botao(g, "actAnexos");

    g = b.AdicionaGrupo(QStringLiteral("grpParametros"), TFRM_PRINCIPAL_::u("Parâmetros"));
    botao(g, "Permissoes");
}

void TFRM_PRINCIPAL::montaTopo()
{
    auto* topo = new QWidget(this);
    topo->setObjectName(QStringLiteral("PnTopo"));
    topo->setStyleSheet(QStringLiteral("#PnTopo { background: #DDE6EF; border-bottom: 1px solid #9FB3C8; }"));
    auto* layout = new QHBoxLayout(topo);
    layout->setContentsMargins(8, 4, 8, 4);

    // The year in two labels, the second a shadow behind the first.
    auto* ano = new QWidget(topo);
    ano->setFixedSize(140, 36);
    QFont fonte = ano->font();
    fonte.setPointSize(16);
    fonte.setBold(true);
    // Created before the front label, because later siblings are stacked on top; the offset of two
    // pixels makes it look like a shadow.
    auto* sombra = new QLabel(ano);
    sombra->setObjectName(QStringLiteral("LabANO2"));
    sombra->setFont(fonte);
    sombra->setStyleSheet(QStringLiteral("color: #8C9BAA;"));
    sombra->setGeometry(2, 2, 138, 34);
    auto* frente = new QLabel(ano);
    frente->setObjectName(QStringLiteral("LabANO1"));
    frente->setFont(fonte);
    frente->setStyleSheet(QStringLiteral("color: #1F3F6F;"));
    frente->setGeometry(0, 0, 138, 34);
    // Both labels are registered so that FormShow can write the year into each; they must receive
    // the same text.
    m_rotulos[QStringLiteral("LabANO1")] = frente;
    m_rotulos[QStringLiteral("LabANO2")] = sombra;
    auto* titulo = new QLabel(TituloProjeto().trimmed(), topo);
    titulo->setFont(fonte);
    titulo->setStyleSheet(QStringLiteral("color: #1F3F6F;"));
    layout->addWidget(titulo);
    layout->addWidget(ano);
    layout->addStretch(1);

    m_btnSaldos = new QPushButton(TFRM_PRINCIPAL_::u("Gerar Saldos do Balancete"), topo);
    m_btnSaldos->setObjectName(QStringLiteral("btnGerarSaldos"));
    m_btnSaldos->setVisible(false);
    connect(m_btnSaldos, &QPushButton::clicked, this, [this] {
        try {
            abreJanela(QStringLiteral("TFrmConfigSaldosMG"), TModo::Modal);
        } catch (const Exception& e) {
            trataErro(e);
        }
    });
    layout->addWidget(m_btnSaldos);
    m_btnSair = new QPushButton(TFRM_PRINCIPAL_::u("Sair"), topo);
    m_btnSair->setObjectName(QStringLiteral("btnSair"));
    m_btnSair->setMinimumWidth(90);
    connect(m_btnSair, &QPushButton::clicked, this, &TFRM_PRINCIPAL::Sair);
    layout->addWidget(m_btnSair);

    // Puts the strip where a menu bar would go, across the full width above the side bar and the
    // MDI area.
    setMenuWidget(topo);
}

void TFRM_PRINCIPAL::montaStatus()
{
    QStatusBar* s = statusBar();
    s->setObjectName(QStringLiteral("StsMain"));
    m_rolante = new TTextoRolante(TFRM_PRINCIPAL_::kTribunal, 50, s);
    m_rolante->setMinimumWidth(320);
    s->addWidget(m_rolante, 1);
    // These names are the keys under which the clock and FormShow find the labels. Both use the
    // map without a test, so a renamed label would leave them a null pointer.
    for (const char* nome : {"Data", "Hora", "Exerc", "SCliente", "Vrs"}) {
        auto* l = new QLabel(s);
        l->setObjectName(QString::fromLatin1(nome));
        l->setContentsMargins(6, 0, 6, 0);
        s->addPermanentWidget(l);
        m_rotulos[l->objectName()] = l;
    }
    m_rotulos[QStringLiteral("Exerc")]->setToolTip(TFRM_PRINCIPAL_::u("Exercício"));
    m_rotulos[QStringLiteral("SCliente")]->setToolTip(TFRM_PRINCIPAL_::u("Cliente"));
    connect(&m_relogio, &QTimer::timeout, this, &TFRM_PRINCIPAL::atualizaRelogio);
    m_relogio.start(1000);
    // The timer first fires after a second, so date and time are filled in at once.
    atualizaRelogio();
}

void TFRM_PRINCIPAL::atualizaRelogio()
{
    const QDateTime agora = QDateTime::currentDateTime();
    m_rotulos[QStringLiteral("Data")]->setText(Regional::FormatDateTime(u"dddddd", agora));
    m_rotulos[QStringLiteral("Hora")]->setText(Regional::FormatDateTime(u"h:nn:ss", agora));
}

void TFRM_PRINCIPAL::Inicia(const TSessaoInformada& sessao)
{
    // Comes before the test of DM, so the classes are registered even when there is no data
    // module.
    Registra_Classes_KXFileManager();
    if (!DM)
        return;
    // An error here is shown and the window still goes on to the document flow and the
    // permissions.
    try {
        AssumeSessao(*DM, sessao);
    } catch (const Exception& e) {
        trataErro(e);
    }
    // The document-flow facade is made in the background; the window goes on without it.
    try {
        Aplica_Configuracao_Http_Pelunaro();
        Inicia_FluxoKWIM(*DM);
    } catch (const std::exception&) {
        // Without the facade the module works without the document flow.
    }
    // Runs last, because the permissions are read from the DM that AssumeSessao has just given the
    // session.
    AplicaPermissoes();
}

// ---- queries for the rest of the program

QAction* TFRM_PRINCIPAL::Acao(const QString& nome) const
{
    const auto it = m_porNome.find(nome);
    return it == m_porNome.end() ? nullptr : it->second;
}

// Accepts an action name or the button's full text, line breaks included, and returns the first
// match in display order or null. Hidden buttons are found too.
TBotaoBarra* TFRM_PRINCIPAL::Botao(const QString& acaoOuTitulo) const
{
    for (TGrupoBarra* g : m_barra->Grupos())
        for (TBotaoBarra* b : g->Botoes())
            if ((b->Acao() && b->Acao()->objectName() == acaoOuTitulo) || b->text() == acaoOuTitulo)
                return b;
    return nullptr;
}

QLabel* TFRM_PRINCIPAL::Rotulo(const QString& nome) const
{
    const auto it = m_rotulos.find(nome);
    return it == m_rotulos.end() ? nullptr : it->second;
}

std::vector<TOpcaoPermissao> TFRM_PRINCIPAL::OpcoesMenu() const
{
    // Lists the buttons that have an action, hidden ones included, so that a permission taken away
    // can be given back. For example, actUnidOrcam appears as "Configurações - Unidades
    // Orçamentárias".
    std::vector<TOpcaoPermissao> opcoes;
    for (TGrupoBarra* g : m_barra->Grupos())
        for (TBotaoBarra* b : g->Botoes())
            if (b->Acao())
                opcoes.push_back({g->Titulo() + QStringLiteral(" - ") + b->Titulo(), b->Acao()->objectName(), 0});
    return opcoes;
}

// Gives 0 while AnoATU is blank or not a number. Callers count on that: no generator opens, the
// previous year is not imported and the remittance button stays hidden.
int TFRM_PRINCIPAL::anoExercicio() const { return AnoATU.trimmed().toInt(); }

// ---- permissions

void TFRM_PRINCIPAL::AplicaPermissoes()
{
    if (!DM)
        return;
    TPermissoesPrincipal p;
    try {
        p = TPermissoesPrincipal::Le(*DM);
    } catch (const Exception& e) {
        trataErro(e);
        return;
    }
    // Without a filter the pass ends here, leaving the actions and groups with the visibility they
    // already have.
    if (p.SemFiltro())
        return;
    // Must come before the groups are counted: a changed visibility makes the action signal its
    // button, and Visivel reads the action as well.
    for (QAction* a : m_acoes)
        a->setVisible(p.Visivel(a->objectName(), a->isVisible()));

    // A group shows when one of the buttons it counts does; SIACE/LRF keeps its own state.
    auto conta = [this](TBotaoBarra* b) {
        // An excluded button cannot keep its group on the bar by itself. If actControleRemessa is
        // the only permitted action of grpCompras, the whole group is hidden, and that button with
        // it.
        return b != m_botaoControleRemessa && b->objectName() != QLatin1String("btnDivida")
               && !(b->Acao() && b->Acao()->objectName() == QLatin1String("actArqErro"));
    };
    for (TGrupoBarra* g : m_barra->Grupos()) {
        if (g->objectName() == QLatin1String("grpSIACE"))
            continue;
        bool algum = false;
        for (TBotaoBarra* b : g->Botoes())
            if (conta(b) && b->Visivel())
                algum = true;
        g->DefineVisivel(algum);
    }
}

// ---- showing

void TFRM_PRINCIPAL::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored; they must not count as the program showing the window.
    if (event->spontaneous())
        return;
    TForm::PassoExibicao(*this);
    FormShow();
}

void TFRM_PRINCIPAL::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    // The exchange returns the old value, so the first paint passes and later ones leave here.
    if (std::exchange(m_pintada, true))
        return;
    // What the window does not need to be seen waits for the loop's next
    // turn, after this paint has reached the screen.
    QTimer::singleShot(0, this, [this] {
        // The show event comes before the first paint, so FormShow has already read the year and
        // asked for this import.
        importaRestos();
        if (DM)
            DM->CriaRegrasPendentes();
    });
}

void TFRM_PRINCIPAL::FormShow()
{
    if (m_mostrada)
        return;
    // Set before the work starts, because the message boxes below run an event loop of their own
    // and a new show event in it must not start this again.
    m_mostrada = true;
    setWindowTitle(windowTitle() + QStringLiteral("  -  Versão: ") + Versao_Sistema(QString()));
    // Override cursors form a stack; each call removes one, so the loop runs until the normal
    // cursor is back.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    if (!DM)
        return;

    // A failed connection gets its own message and does not end the function; the read of the
    // client row below has a separate handler.
    try {
        DM->Conexao.Open();
    } catch (const Exception&) {
        DialogService().MessageBox(TFRM_PRINCIPAL_::u("Não foi possível efetuar a conexão com a base de dados"), TFRM_PRINCIPAL_::kAtencao,
                                   MessageBoxIcon::None);
    }
    // The client row is read in one transaction.
    TFDBatchTransaction lote(DM->Conexao);
    try {
        DM->CdsCliente.Close();
        DM->CdsCliente.Open();
        // MEXER supplies the exercise that the year labels, the generator, the DIPR window and the
        // import go by. If the read raises before this point, AnoATU keeps its earlier value.
        AnoATU = DM->CdsCliente.FieldByName(QStringLiteral("MEXER")).AsString();
        const QString ano = QStringLiteral("- ") + AnoATU + QStringLiteral(" ");
        m_rotulos[QStringLiteral("LabANO1")]->setText(ano);
        m_rotulos[QStringLiteral("LabANO2")]->setText(ano);
        m_rotulos[QStringLiteral("SCliente")]->setText(DM->CdsCliente.FieldByName(QStringLiteral("CLNT1")).AsString());
        m_rotulos[QStringLiteral("Exerc")]->setText(AnoATU);
    } catch (const Exception& e) {
        trataErro(e);
    }
    m_rotulos[QStringLiteral("Vrs")]->setText(QStringLiteral("Vrs.") + Versao_Sistema(QString()));
    m_barra->FechaTodos();
    // Reached after a handled error too, so the transaction is closed before the groups and the
    // year condition are settled.
    lote.Commit();

    if (TGrupoBarra* siace = m_barra->Grupo(QStringLiteral("grpSIACE")))
        siace->DefineVisivel(false);
    // Needs AnoATU, so it follows the read: 2024 gives false, 2025 gives true. The condition only
    // adds to the action's state, so a permission that hides the action still hides the button.
    m_botaoControleRemessa->DefineCondicao(anoExercicio() > 2024);
    // The unpaid-commitment settings are imported once the window is painted.
    m_importaPendente = true;
}

void TFRM_PRINCIPAL::importaRestos()
{
    // The request is cleared as it is read, so one call of FormShow leads to at most one import,
    // and none is left pending when DM is null.
    if (!std::exchange(m_importaPendente, false) || !DM)
        return;
    // This year's and the previous year's databases are read in one
    // transaction; an import that writes ends it itself.
    TFDBatchTransaction lote(DM->Conexao);
    TImportaRestos::Importa(*DM, false);
    try {
        // For 2025 the database of 2024 is opened. The tests run in order: an unknown year opens
        // nothing, and the second import runs only if that connection was opened.
        const int ano = anoExercicio();
        if (ano > 0 && DM->AbreConexaoAnoAnterior(QString::number(ano - 1), QStringLiteral("1"), false))
            TImportaRestos::Importa(*DM, true);
    } catch (const Exception& e) {
        trataErro(e);
    }
    lote.Commit();
}

// ---- actions

void TFRM_PRINCIPAL::abreModal(QWidget* janela)
{
    // Takes ownership at once, so the window is freed on every way out, including an exception
    // from exec.
    std::unique_ptr<QWidget> dono(janela);
    if (auto* d = qobject_cast<QDialog*>(janela)) {
        // A plain setParent would reset the window flags and embed the dialog in the main window.
        // Passing them on with Qt::Dialog keeps it a separate window.
        d->setParent(this, d->windowFlags() | Qt::Dialog);
        d->exec();
        return;
    }
    QDialog moldura(this);
    moldura.setWindowTitle(janela->windowTitle());
    auto* l = new QVBoxLayout(&moldura);
    l->setContentsMargins(0, 0, 0, 0);
    // A widget that is not a dialog is shown inside a frame. The layout makes it a child of
    // moldura, which then deletes it, so dono must let go of it here.
    l->addWidget(dono.release());
    moldura.exec();
}

void TFRM_PRINCIPAL::abreJanela(const QString& classe, TModo modo)
{
    // Tested before anything is closed or created, so choosing an unavailable window leaves the
    // open ones as they are.
    if (!TJanelasModulo::Existe(classe)) {
        DialogService().MessageBox(TJanelasModulo::TextoIndisponivel(), TFRM_PRINCIPAL_::kAtencao, MessageBoxIcon::Information);
        return;
    }
    switch (modo) {
    case TModo::MDI:
        // A function that makes the window is handed over, not the window, which leaves the moment
        // of creation to m_mdi. It captures classe by reference and so must not be kept beyond
        // this call.
        m_mdi->Abre([&classe] { return TJanelasModulo::Cria(classe); });
        break;
    case TModo::MDISobre:
        m_mdi->AbreSobre([&classe] { return TJanelasModulo::Cria(classe); });
        break;
    case TModo::Modal:
        abreModal(TJanelasModulo::Cria(classe));
        break;
    }
}

// The last generation's error log, unfiltered.
void TFRM_PRINCIPAL::logErros()
{
    // The file is tested first, so the log module is not created when there is nothing to print.
    if (!QFileInfo(TdmLogErros::ArquivoLog()).isFile()) {
        DialogService().MessageBox(QStringLiteral("Arquivo de Log não Econtrado!"), TFRM_PRINCIPAL_::kAtencao, MessageBoxIcon::Error);
        return;
    }
    // Made at the first use and kept for later ones; the filter is therefore cleared each time, or
    // one left in the module would still apply.
    if (!m_logErros)
        m_logErros = std::make_unique<TdmLogErros>();
    m_logErros->filtra_log.clear();
    m_logErros->imprimirLog();
}

void TFRM_PRINCIPAL::geradorCSV()
{
    const int ano = anoExercicio();
    // Both ends are included. A blank or unreadable year arrives as 0 and ends here as well.
    if (ano < 2018 || ano > 2026) {
        // No generator for this exercise: the open window closes and nothing opens.
        m_mdi->Abre({});
        return;
    }
    // The year is part of the class name, so 2025 opens TFRM_GERA2025. A further year needs a
    // registered class of that form and a wider range above.
    abreJanela(QStringLiteral("TFRM_GERA%1").arg(ano), TModo::MDI);
}

void TFRM_PRINCIPAL::arquivoDIPR()
{
    // The layout changes with 2023: 2022 opens TFrmRPPS_DIPR, 2023 and later open
    // TFrmRPPS_DIPR_2023. An unknown year counts as 0 and takes the former.
    abreJanela(anoExercicio() < 2023 ? QStringLiteral("TFrmRPPS_DIPR") : QStringLiteral("TFrmRPPS_DIPR_2023"),
               TModo::MDI);
}

void TFRM_PRINCIPAL::permissoes()
{
    // Only reachable through its button, which the permissions show or hide.
    QAction* acao = Acao(TPermissoesPrincipal::AcaoPermissoes());
    // The result of the lookup is used without a null test, so the name given by AcaoPermissoes
    // must be one that montaAcoes registers.
    if (!acao->isVisible())
        return;
    {
        // The inner block destroys the dialog before the permissions are read again and applied to
        // the bar.
        TFrmPermissao janela(OpcoesMenu(), this);
        janela.ShowModal();
    }
    AplicaPermissoes();
}

void TFRM_PRINCIPAL::portal() { Shell().Abre(Endereco_Portal_SICOM()); }

void TFRM_PRINCIPAL::Sair()
{
    // While a visible MDI window is open, the button closes that one and returns; the question
    // about ending the module comes with a later click.
    if (QMdiSubWindow* atual = m_mdi->Atual(); atual && atual->isVisible()) {
        m_mdi->FechaAtual();
        return;
    }
    // The second button, No, is the default, so pressing Enter by habit does not end the module.
    const int resposta = DialogService().MessageBox(
        QStringLiteral("Deseja Finalizar o Módulo ") + TituloCurto() + QStringLiteral("?"), TFRM_PRINCIPAL_::kAtencao,
        MessageBoxIcon::Question, MessageBoxButtons::YesNo, MessageBoxDefault::Button2, this);
    if (resposta == IDYES)
        close();
}

void TFRM_PRINCIPAL::Encerrar()
{
    // Ends the program without asking. The flag keeps a second call from starting another chain of
    // retries beside the first.
    if (m_encerrando)
        return;
    m_encerrando = true;
    // Asks the running work of the open windows to stop but does not wait for it; tentaEncerrar
    // does the waiting. Windows that are not a TForm have no such request and are just closed
    // later.
    for (QMdiSubWindow* s : m_area->subWindowList())
        if (auto* janela = qobject_cast<TForm*>(s->widget()))
            janela->Interromper();
    // A modal window is not in the MDI list, so it has to be asked separately.
    if (auto* janela = qobject_cast<TForm*>(QApplication::activeModalWidget()))
        janela->Interromper();
    tentaEncerrar();
}

void TFRM_PRINCIPAL::tentaEncerrar()
{
    // Tried again while a run unwinds or a dialog goes away.
    const auto depois = [this] { QTimer::singleShot(100, this, [this] { tentaEncerrar(); }); };
    // Modal windows go first, since their exec calls are still on the stack below this one. Each
    // pass handles only the active one, so stacked dialogs close from the top down.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        auto* janela = qobject_cast<TForm*>(modal);
        // A busy form is left open until its work has stopped; closing it now would pull it away
        // from the code still running in it.
        if (!(janela && janela->Ocupada())) {
            if (auto* d = qobject_cast<QDialog*>(modal))
                d->done(QDialog::Rejected);
            else
                modal->close();
        }
        // Retries even after a dismissal, because exec returns only after control has gone back to
        // its event loop.
        depois();
        return;
    }
    // False means that not all windows have closed yet, so the main window stays and the attempt
    // is repeated after 100 ms.
    if (!m_mdi->FechaTodas()) {
        depois();
        return;
    }
    close();
}

void TFRM_PRINCIPAL::trataErro(const std::exception& e)
{
    // An Exception supplies its text through Message; for other types what() is read as UTF-8.
    const auto* ex = dynamic_cast<const Exception*>(&e);
    Mostra_Mensagem(ex ? ex->Message() : QString::fromUtf8(e.what()), mtError, {mbOK});
}
