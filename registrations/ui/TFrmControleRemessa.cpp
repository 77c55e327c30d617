#include "registrations/ui/TFrmControleRemessa.h"
#include "registrations/ui/AcaoJanela.h"

#include "controls/ui/TEvDateEdit.h"
#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/ui/TAplicacao.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/db/TFDQuery.h"
#include "platform/ini/TIniFile.h"
#include "platform/text/Regional.h"
#include "registrations/TdmProcLic.h"
#include "registrations/ui/TGradeCadastro.h"
#include "registrations/ui/TModeloGradeCadastro.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace TFrmControleRemessa_ {

const char* const kMeses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                              "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

TColunaGrade coluna(const char* campo, const char* titulo, int largura = 0)
{
    TColunaGrade c;
    c.Campo = QLatin1String(campo);
    c.Titulo = QString::fromUtf8(titulo);
    c.Largura = largura;
    return c;
}

std::vector<TColunaGrade> colunasRemessas()
{
    return {coluna("NUMERO", "Nº Remessa"),
            coluna("PACOTE", "Fase/Pacote"),
            coluna("PRAZO_ENVIO", "Prazo final p/envio"),
            coluna("SITUACAO", "Situação", 90),
            coluna("STATUS_ENVIO", "Status envio"),
            coluna("REMESSA_REF", "Retificadora (nº rem.)"),
            coluna("EMPRESA", "Empr."),
            coluna("DECLARANTE_CNPJ", "CNPJ declarante", 130),
            coluna("DECLARANTE_RAZAO", "Nome declarante", 220),
            coluna("PERIODO", "Período Ref."),
            coluna("AMBIENTE", "Ambiente", 80),
            coluna("DT_ENVIO", "Dt. Envio", 130),
            coluna("CHAVE_VERIFICACAO", "Chave verificação", 140),
            coluna("OBSERVACOES", "Observações", 220),
            coluna("DT_INCLUSAO", "Dt.Inclusão"),
            coluna("DT_ALTERACAO", "Dt. última alteração"),
            coluna("PROCESSOS", "Processo(s) na remessa", 260)};
}

QLabel* rotulo(const QString& texto, QWidget* controle, QWidget* parent)
{
    auto* l = new QLabel(texto, parent);
    l->setBuddy(controle);
    return l;
}

QPushButton* botao(const QString& texto, const char* nome, QWidget* parent)
{
    auto* b = new QPushButton(texto, parent);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
}

void corTexto(QLabel* l, const QColor& cor)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, cor);
    l->setPalette(p);
}

bool enter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

} // namespace TFrmControleRemessa_

TFrmControleRemessa::TFrmControleRemessa(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("FrmControleRemessa"));
    setWindowTitle(QStringLiteral("Processos Licitatórios - Remessas do Módulo EDITAL"));
    montaTela();
}

TFrmControleRemessa::~TFrmControleRemessa()
{
    liberaTudo();
}

// ---------------------------------------------------------------- layout

void TFrmControleRemessa::montaTela()
{
    PageControlPrinc = new QTabWidget(this);
    PageControlPrinc->setObjectName(QStringLiteral("PageControlPrinc"));
    TabSheetControle = montaControle();
    TabSheetDigitacao = montaDigitacao();
    TabSheetConfirmacao = montaConfirmacao();
    PageControlPrinc->addTab(TabSheetControle, QStringLiteral(" Controle de Remessas "));
    PageControlPrinc->addTab(TabSheetDigitacao, QStringLiteral("Digitação da Remessa"));
    PageControlPrinc->addTab(TabSheetConfirmacao, QStringLiteral("Confirmação de entrega"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(PageControlPrinc);
    instalaDesenho();
    resize(1180, 680);
}

QWidget* TFrmControleRemessa::montaControle()
{
    using namespace TFrmControleRemessa_;
    auto* pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("TabSheetControle"));

    auto* titulo = new QLabel(QStringLiteral("Controle de Remessas do Módulo EDITAL"), pagina);
    titulo->setObjectName(QStringLiteral("LabelTituloControle"));
    QFont ft = titulo->font();
    ft.setBold(true);
    ft.setPointSizeF(ft.pointSizeF() * 1.3);
    titulo->setFont(ft);

    RzBitBtnIncluir = botao(QStringLiteral("&Incluir Remessa / Processos Pendentes"), "RzBitBtnIncluir", pagina);
    RzBitBtnAlterar = botao(QStringLiteral("&Alterar Remessa / Processos"), "RzBitBtnAlterar", pagina);
    RzBitBtnExcluir = botao(QStringLiteral("&Excluir Remessa"), "RzBitBtnExcluir", pagina);
    RzBitBtnRelatorio = botao(QStringLiteral("&Imprimir Listagem Remessas"), "RzBitBtnRelatorio", pagina);
    RzBitBtnMigrar = botao(QStringLiteral("Migrar Remessas do Controle Edital"), "RzBitBtnMigrar", pagina);
    RzBitBtnMigrar->setVisible(false);
    auto* barra = new QHBoxLayout;
    for (QPushButton* b : {RzBitBtnIncluir, RzBitBtnAlterar, RzBitBtnExcluir, RzBitBtnRelatorio, RzBitBtnMigrar})
        barra->addWidget(b);
    barra->addStretch(1);

    auto* filtros = new QGroupBox(pagina);
    filtros->setObjectName(QStringLiteral("PanelFiltros"));
    auto* g = new QGridLayout(filtros);
    ComboBoxEntidade = new QComboBox(filtros);
    ComboBoxEntidade->setObjectName(QStringLiteral("ComboBoxEntidade"));
    ComboBoxEntidade->setMinimumWidth(300);
    // A long entity name must not widen the window past the screen.
    ComboBoxEntidade->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBoxEntidade->setMinimumContentsLength(30);
    ComboBoxAmbiente = new QComboBox(filtros);
    ComboBoxAmbiente->setObjectName(QStringLiteral("ComboBoxAmbiente"));
    ComboBoxAmbiente->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ComboBoxPeriodoInicial = new QComboBox(filtros);
    ComboBoxPeriodoInicial->setObjectName(QStringLiteral("ComboBoxPeriodoInicial"));
    ComboBoxPeriodoFinal = new QComboBox(filtros);
    ComboBoxPeriodoFinal->setObjectName(QStringLiteral("ComboBoxPeriodoFinal"));
    // The months are filled once the window shows: the boxes follow them.
    for (QComboBox* c : {ComboBoxPeriodoInicial, ComboBoxPeriodoFinal})
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    CheckBoxSincronizar = new QCheckBox(QStringLiteral("sincronizar c/inicial"), filtros);
    CheckBoxSincronizar->setObjectName(QStringLiteral("CheckBoxSincronizar"));
    ComboBoxSituacao = new QComboBox(filtros);
    ComboBoxSituacao->setObjectName(QStringLiteral("ComboBoxSituacao"));
    ComboBoxStatusEnvio = new QComboBox(filtros);
    ComboBoxStatusEnvio->setObjectName(QStringLiteral("ComboBoxStatusEnvio"));
    LabelSituacao = rotulo(QStringLiteral("Situação"), ComboBoxSituacao, filtros);
    LabelStatusEnvio = rotulo(QStringLiteral("Status envio"), ComboBoxStatusEnvio, filtros);
    RzBitBtnLimparFiltros = botao(QStringLiteral("LIMPAR FILTROS"), "RzBitBtnLimparFiltros", filtros);
    // The entities' names (with their tax numbers) take a row of their own.
    g->addWidget(rotulo(QStringLiteral("Entidade declarante"), ComboBoxEntidade, filtros), 0, 0, 1, 7);
    g->addWidget(ComboBoxEntidade, 1, 0, 1, 7);
    g->addWidget(rotulo(QStringLiteral("Ambiente"), ComboBoxAmbiente, filtros), 2, 0);
    g->addWidget(ComboBoxAmbiente, 3, 0);
    g->addWidget(rotulo(QStringLiteral("Período inicial"), ComboBoxPeriodoInicial, filtros), 2, 1);
    g->addWidget(ComboBoxPeriodoInicial, 3, 1);
    g->addWidget(rotulo(QStringLiteral("Período final"), ComboBoxPeriodoFinal, filtros), 2, 2);
    g->addWidget(ComboBoxPeriodoFinal, 3, 2);
    g->addWidget(CheckBoxSincronizar, 4, 2);
    g->addWidget(LabelSituacao, 2, 3);
    g->addWidget(ComboBoxSituacao, 3, 3);
    g->addWidget(LabelStatusEnvio, 2, 4);
    g->addWidget(ComboBoxStatusEnvio, 3, 4);
    g->addWidget(RzBitBtnLimparFiltros, 3, 6);
    g->setColumnStretch(5, 1);

    DBGridRemessas = new TGradeCadastro(pagina);
    DBGridRemessas->setObjectName(QStringLiteral("DBGridRemessas"));
    DBGridRemessas->DefineColunas(colunasRemessas());
    DBGridRemessas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The list orders by a title click its own way (ascending, first row).
    disconnect(DBGridRemessas->horizontalHeader(), &QHeaderView::sectionClicked, DBGridRemessas,
               &TGradeCadastro::OrdenaPor);
    connect(DBGridRemessas->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { TAplicacao::Entrega([&] { DBGridRemessasTitleClick(c); return true; }, this); });
    connect(DBGridRemessas, &QAbstractItemView::doubleClicked, this,
            [this] { executa(&TFrmControleRemessa::RzBitBtnVisualizarClick); });
    DBGridRemessas->installEventFilter(this);
    // Reading the list again resets the grid's columns.
    connect(DBGridRemessas->model(), &QAbstractItemModel::modelReset, this, [this] {
        DBGridRemessas->setColumnHidden(DBGridRemessas->Coluna(QStringLiteral("PACOTE")), true);
    });

    LabelExibindo = new QLabel(QStringLiteral("Exibindo"), pagina);
    LabelExibindo->setObjectName(QStringLiteral("LabelExibindo"));
    LabelQtdeRemessas = new QLabel(QStringLiteral("nenhuma remessa"), pagina);
    LabelQtdeRemessas->setObjectName(QStringLiteral("LabelQtdeRemessas"));
    StaticTextAmbiente = new QLabel(pagina);
    StaticTextAmbiente->setObjectName(QStringLiteral("StaticTextAmbiente"));
    StaticTextAmbiente->setFrameShape(QFrame::Panel);
    auto* contador = new QHBoxLayout;
    contador->addWidget(LabelExibindo);
    contador->addWidget(LabelQtdeRemessas);
    contador->addStretch(1);
    contador->addWidget(StaticTextAmbiente);

    RzBitBtnVisualizar = botao(QStringLiteral("&Visualizar Remessa (enter ou 2x cliques)"), "RzBitBtnVisualizar", pagina);
    RzBitBtnConfirmarEnvio =
        botao(QStringLiteral("Confirmar Envio / Alterar dados Remessa"), "RzBitBtnConfirmarEnvio", pagina);
    RzBitBtnReenviarRemessa =
        botao(QStringLiteral("Modificar Remessa / Reenviar Processo(s)"), "RzBitBtnReenviarRemessa", pagina);
    BtnImportarExercAnt = botao(QStringLiteral("Importar do Exercício Anterior"), "BtnImportarExercAnt", pagina);
    BtnImportarExercAnt->setVisible(false);
    BtnSairPrinc = botao(QStringLiteral("&Sair (Esc)"), "BtnSairPrinc", pagina);
    auto* acoes = new QHBoxLayout;
    for (QPushButton* b : {RzBitBtnVisualizar, RzBitBtnConfirmarEnvio, RzBitBtnReenviarRemessa, BtnImportarExercAnt})
        acoes->addWidget(b);
    acoes->addStretch(1);
    acoes->addWidget(BtnSairPrinc);

    auto* v = new QVBoxLayout(pagina);
    v->addWidget(titulo);
    v->addLayout(barra);
    v->addWidget(filtros);
    v->addWidget(DBGridRemessas, 1);
    v->addLayout(contador);
    v->addLayout(acoes);

    connect(ComboBoxEntidade, &QComboBox::currentIndexChanged, this, [this] {
        if (FCriada)
            executa(&TFrmControleRemessa::ComboBoxEntidadeChange);
    });
    connect(ComboBoxAmbiente, &QComboBox::currentIndexChanged, this, [this] {
        if (FCriada)
            executa(&TFrmControleRemessa::ComboBoxAmbienteChange);
    });
    ComboBoxEntidade->installEventFilter(this);
    liga(RzBitBtnLimparFiltros, &TFrmControleRemessa::RzBitBtnLimparFiltrosClick);
    liga(RzBitBtnIncluir, &TFrmControleRemessa::RzBitBtnIncluirClick);
    liga(RzBitBtnAlterar, &TFrmControleRemessa::RzBitBtnAlterarClick);
    liga(RzBitBtnExcluir, &TFrmControleRemessa::RzBitBtnExcluirClick);
    liga(RzBitBtnRelatorio, &TFrmControleRemessa::RzBitBtnRelatorioClick);
    liga(RzBitBtnMigrar, &TFrmControleRemessa::RzBitBtnMigrarClick);
    liga(RzBitBtnVisualizar, &TFrmControleRemessa::RzBitBtnVisualizarClick);
    liga(RzBitBtnConfirmarEnvio, &TFrmControleRemessa::RzBitBtnConfirmarEnvioClick);
    liga(RzBitBtnReenviarRemessa, &TFrmControleRemessa::RzBitBtnReenviarRemessaClick);
    liga(BtnImportarExercAnt, &TFrmControleRemessa::BtnImportarExercAntClick);
    liga(BtnSairPrinc, &TFrmControleRemessa::BtnSairPrincClick);
    return pagina;
}

QWidget* TFrmControleRemessa::montaDigitacao()
{
    using namespace TFrmControleRemessa_;
    auto* pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("TabSheetDigitacao"));

    LabelTituloDigitacao = new QLabel(pagina);
    LabelTituloDigitacao->setObjectName(QStringLiteral("LabelTituloDigitacao"));
    QFont ft = LabelTituloDigitacao->font();
    ft.setBold(true);
    LabelTituloDigitacao->setFont(ft);

    PanelCabecalho = new QGroupBox(pagina);
    PanelCabecalho->setObjectName(QStringLiteral("PanelCabecalho"));
    PanelCabecalho->setFixedHeight(FAlturaCabecalho);
    auto* h = new QGridLayout(PanelCabecalho);
    h->setContentsMargins(6, 2, 6, 4);
    h->setVerticalSpacing(1);
    EditEntidade = new QLineEdit(PanelCabecalho);
    EditEntidade->setObjectName(QStringLiteral("EditEntidade"));
    EditEntidade->setReadOnly(true);
    EditEntidade->setMaximumWidth(50);
    LabelEntidade = new QLabel(PanelCabecalho);
    LabelEntidade->setObjectName(QStringLiteral("LabelEntidade"));
    LabelEntidade->setMinimumWidth(200);
    ComboBoxMesReferencia = new QComboBox(PanelCabecalho);
    ComboBoxMesReferencia->setObjectName(QStringLiteral("ComboBoxMesReferencia"));
    for (const char* m : kMeses)
        ComboBoxMesReferencia->addItem(QString::fromUtf8(m));
    ComboBoxMesReferencia->installEventFilter(this);
    EditNumero = new QLineEdit(PanelCabecalho);
    EditNumero->setObjectName(QStringLiteral("EditNumero"));
    EditNumero->setMaximumWidth(70);
    EditNumero->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), EditNumero));
    EditNumero->installEventFilter(this);
    LabelFasePacote = new QLabel(QStringLiteral("Fase/Pacote"), PanelCabecalho);
    StaticTextFasePacote = new QLabel(QStringLiteral(" Não definido "), PanelCabecalho);
    StaticTextFasePacote->setObjectName(QStringLiteral("StaticTextFasePacote"));
    StaticTextAmbienteDigitacao = new QLabel(PanelCabecalho);
    StaticTextAmbienteDigitacao->setObjectName(QStringLiteral("StaticTextAmbienteDigitacao"));
    StaticTextAmbienteDigitacao->setFrameShape(QFrame::Panel);
    StaticTextPrazoEnvio = new QLabel(QStringLiteral(" Não definido "), PanelCabecalho);
    StaticTextPrazoEnvio->setObjectName(QStringLiteral("StaticTextPrazoEnvio"));
    StaticTextPrazoEnvio->setFrameShape(QFrame::Panel);
    StaticTextPrazoEnvioFinal = new QLabel(QStringLiteral(" Não definido "), PanelCabecalho);
    StaticTextPrazoEnvioFinal->setObjectName(QStringLiteral("StaticTextPrazoEnvioFinal"));
    StaticTextPrazoEnvioFinal->setVisible(false);
    LabelPrazoDiasUteis = new QLabel(QStringLiteral("(*) considerando dias úteis e feriados nacionais"), PanelCabecalho);
    LabelPrazoDiasUteis->setObjectName(QStringLiteral("LabelPrazoDiasUteis"));
    // Two short lines beside the deadline, within the header's height.
    LabelPrazoDiasUteis->setWordWrap(true);
    LabelPrazoDiasUteis->setMinimumWidth(180);
    LabelPrazoDiasUteis->setMaximumWidth(230);
    {
        QFont f = LabelPrazoDiasUteis->font();
        f.setPointSizeF(f.pointSizeF() * 0.85);
        LabelPrazoDiasUteis->setFont(f);
    }
    LabelPrazoDiasUteis->setToolTip(
        QStringLiteral("  Não está considerando feriados com datas móveis/pontos facultativos: \r\n  - Carnaval\r\n  - "
                       "Sexta-feira Santa\r\n  - Corpus Christi\r\n  - feriados estaduais e municipais  "));
    ComboBoxTipoReenvio = new QComboBox(PanelCabecalho);
    ComboBoxTipoReenvio->setObjectName(QStringLiteral("ComboBoxTipoReenvio"));
    ComboBoxTipoReenvio->addItem(QStringLiteral("2 - RETIFICAÇÃO"));
    ComboBoxTipoReenvio->setEnabled(false);
    LabelTipoReenvio = rotulo(QStringLiteral("Tipo Reenvio"), ComboBoxTipoReenvio, PanelCabecalho);

    h->addWidget(rotulo(QStringLiteral("Entidade"), EditEntidade, PanelCabecalho), 0, 0, 1, 2);
    h->addWidget(EditEntidade, 1, 0);
    h->addWidget(LabelEntidade, 1, 1);
    h->addWidget(rotulo(QStringLiteral("Mês Ref."), ComboBoxMesReferencia, PanelCabecalho), 0, 2);
    h->addWidget(ComboBoxMesReferencia, 1, 2);
    h->addWidget(rotulo(QStringLiteral("Nº Remessa"), EditNumero, PanelCabecalho), 0, 3);
    h->addWidget(EditNumero, 1, 3);
    h->addWidget(LabelFasePacote, 0, 4);
    h->addWidget(StaticTextFasePacote, 1, 4);
    h->addWidget(StaticTextAmbienteDigitacao, 1, 5);
    h->addWidget(rotulo(QStringLiteral("Prazo estimado p/envio (*)"), StaticTextPrazoEnvio, PanelCabecalho), 0, 6);
    h->addWidget(StaticTextPrazoEnvio, 1, 6);
    h->addWidget(LabelPrazoDiasUteis, 1, 7);
    h->addWidget(StaticTextPrazoEnvioFinal, 1, 8);
    h->addWidget(LabelTipoReenvio, 0, 9);
    h->addWidget(ComboBoxTipoReenvio, 1, 9);
    h->setColumnStretch(10, 1);
    h->setRowStretch(2, 1);

    EditObservacao = new QLineEdit(pagina);
    EditObservacao->setObjectName(QStringLiteral("EditObservacao"));
    EditObservacao->setMaxLength(100);
    EditObservacao->installEventFilter(this);
    auto* obs = new QHBoxLayout;
    obs->addWidget(rotulo(QStringLiteral("Observação"), EditObservacao, pagina));
    obs->addWidget(EditObservacao, 1);

    DBGridProcessos = new TGradeCadastro(pagina);
    DBGridProcessos->setObjectName(QStringLiteral("DBGridProcessos"));
    DBGridProcessos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    disconnect(DBGridProcessos->horizontalHeader(), &QHeaderView::sectionClicked, DBGridProcessos,
               &TGradeCadastro::OrdenaPor);
    connect(DBGridProcessos, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (i.column() == DBGridProcessos->Coluna(QStringLiteral("MARCADO")))
            executa(&TFrmControleRemessa::MarcarProcessoAtual);
    });
    DBGridProcessos->installEventFilter(this);
    connect(DBGridProcessos->model(), &QAbstractItemModel::modelReset, this, [this] { ajustaColunasProcessos(); });

    RzBitBtnGravar = botao(QStringLiteral("Confirmar"), "RzBitBtnGravar", pagina);
    RzBitBtnGravar->setToolTip(QStringLiteral(" Confirmar (salvar) digitação do evento "));
    BtnCancel = botao(QStringLiteral("Cancelar"), "BtnCancel", pagina);
    BtnCancel->setToolTip(QStringLiteral(" Cancelar digitação do evento "));
    BtnSairDigitacao = botao(QStringLiteral("Sair (Esc)"), "BtnSairDigitacao", pagina);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(RzBitBtnGravar);
    botoes->addWidget(BtnCancel);
    botoes->addWidget(BtnSairDigitacao);

    auto* v = new QVBoxLayout(pagina);
    v->addWidget(LabelTituloDigitacao);
    v->addWidget(PanelCabecalho);
    v->addLayout(obs);
    v->addWidget(DBGridProcessos, 1);
    v->addWidget(montaLegenda(pagina));
    v->addLayout(botoes);

    liga(RzBitBtnGravar, &TFrmControleRemessa::RzBitBtnGravarClick);
    liga(BtnCancel, &TFrmControleRemessa::BtnCancelClick);
    liga(BtnSairDigitacao, &TFrmControleRemessa::BtnSairDigitacaoClick);
    return pagina;
}

QWidget* TFrmControleRemessa::montaConfirmacao()
{
    using namespace TFrmControleRemessa_;
    auto* pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("TabSheetConfirmacao"));
    auto* g = new QGridLayout;
    int linha = 0;
    auto leitura = [&](QLineEdit*& e, const char* nome, const char* titulo) {
        e = new QLineEdit(pagina);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        g->addWidget(rotulo(QString::fromUtf8(titulo), e, pagina), linha, 0);
        g->addWidget(e, linha++, 1);
    };
    auto edicao = [&](QLineEdit*& e, const char* nome, const char* titulo, int tamanho) {
        e = new QLineEdit(pagina);
        e->setObjectName(QLatin1String(nome));
        e->setMaxLength(tamanho);
        e->installEventFilter(this);
        g->addWidget(rotulo(QString::fromUtf8(titulo), e, pagina), linha, 2);
        g->addWidget(e, linha++, 3);
    };
    leitura(edtEmpresa, "edtEmpresa", "Empresa");
    leitura(edtAmbiente, "edtAmbiente", "Ambiente");
    leitura(edtNumero, "edtNumero", "Nº Remessa");
    leitura(edtPeriodo, "edtPeriodo", "Período Ref.");
    leitura(edtPrazoEnvio, "edtPrazoEnvio", "Prazo final p/envio");
    leitura(edtStatusEnvio, "edtStatusEnvio", "Status envio");
    leitura(edtSituacao, "edtSituacao", "Situação");
    lblSituacaoAnterior = new QLabel(pagina);
    lblSituacaoAnterior->setObjectName(QStringLiteral("lblSituacaoAnterior"));
    QFont riscado = lblSituacaoAnterior->font();
    riscado.setStrikeOut(true);
    lblSituacaoAnterior->setFont(riscado);
    corTexto(lblSituacaoAnterior, QColor(0, 0, 128));
    g->addWidget(lblSituacaoAnterior, linha++, 1);
    leitura(edtDtInclusao, "edtDtInclusao", "Dt.Inclusão");
    leitura(edtDtAlteracao, "edtDtAlteracao", "Dt. última alteração");
    leitura(edtRemessaRef, "edtRemessaRef", "Remessa Retificadora");
    auto* notaRef = new QLabel(QStringLiteral("Indica processo(s) da remessa retificado(s) em outra, reenviado(s)"), pagina);
    g->addWidget(notaRef, linha++, 1);
    leitura(edtDeclaranteCnpj, "edtDeclaranteCnpj", "CNPJ declarante");
    leitura(edtDeclaranteRazao, "edtDeclaranteRazao", "Nome declarante");

    linha = 0;
    edtDtEnvio = new TEvDateEdit(pagina);
    edtDtEnvio->setObjectName(QStringLiteral("edtDtEnvio"));
    edtDtEnvio->installEventFilter(this);
    g->addWidget(rotulo(QStringLiteral("Data de envio*"), edtDtEnvio, pagina), linha, 2);
    g->addWidget(edtDtEnvio, linha++, 3);
    g->addWidget(new QLabel(QStringLiteral("(*) rem. enviada c/sucesso"), pagina), linha++, 3);
    edicao(edtCodigoRemessa, "edtCodigoRemessa", "Código da remessa", 50);
    edicao(edtNumProtocolo, "edtNumProtocolo", "Número protocolo", 50);
    edicao(edtChaveVerificacao, "edtChaveVerificacao", "Chave verificação", 200);
    edicao(edtObservacoes, "edtObservacoes", "Observações", 100);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    PanelFasePacoteConfirmacao = new QWidget(pagina);
    PanelFasePacoteConfirmacao->setObjectName(QStringLiteral("PanelFasePacoteConfirmacao"));
    PanelFasePacoteConfirmacao->setVisible(false);

    RzBitBtnConfirmar = botao(QStringLiteral("Confirmar"), "RzBitBtnConfirmar", pagina);
    RzBitBtnCancConfirmacao = botao(QStringLiteral("Cancelar"), "RzBitBtnCancConfirmacao", pagina);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(RzBitBtnConfirmar);
    botoes->addWidget(RzBitBtnCancConfirmacao);

    auto* v = new QVBoxLayout(pagina);
    v->addLayout(g);
    v->addWidget(PanelFasePacoteConfirmacao);
    v->addStretch(1);
    v->addLayout(botoes);
    liga(RzBitBtnConfirmar, &TFrmControleRemessa::RzBitBtnConfirmarClick);
    liga(RzBitBtnCancConfirmacao, &TFrmControleRemessa::RzBitBtnCancConfirmacaoClick);
    return pagina;
}

void TFrmControleRemessa::liga(QAbstractButton* b, void (TFrmControleRemessa::*acao)())
{
    connect(b, &QAbstractButton::clicked, this, [this, acao] { executa(acao); });
}

void TFrmControleRemessa::executa(void (TFrmControleRemessa::*acao)())
{
    ExecutaAcao(this, acao);
}

// ---------------------------------------------------------------- lifecycle

TdmProcLic* TFrmControleRemessa::GetDmProcLic()
{
    if (!FDmProcLic)
        FDmProcLic = std::make_unique<TdmProcLic>();
    return FDmProcLic.get();
}

int TFrmControleRemessa::exercicio() const
{
    if (!DM || !DM->CadCli)
        return 0;
    return int(Regional::TryStrToInt64(DM->CadCli->Exercicio().trimmed()).value_or(0));
}

int TFrmControleRemessa::db() const
{
    return DM && DM->CadCli ? DM->CadCli->DB() : -1;
}

void TFrmControleRemessa::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (event->spontaneous())
        return;
    if (!FCriada) {
        FCriada = true;
        executa(&TFrmControleRemessa::FormShow);
    }
}

void TFrmControleRemessa::FormShow()
{
    using namespace TFrmControleRemessa_;
    // Creation: the environment, the hidden columns, the entity of the generators.
    FProcessosAdicionados = 0;
    FProcessosRemovidos = 0;
    limpaAvisos();
    FAmbiente = QStringLiteral("PRODUCAO");
    StaticTextAmbiente->setText(QStringLiteral(" Ambiente: %1 ").arg(FAmbiente));
    corTexto(StaticTextAmbiente, QColor(0, 128, 0));
    DBGridRemessas->setColumnHidden(DBGridRemessas->Coluna(QStringLiteral("PACOTE")), true);
    PanelFasePacoteConfirmacao->setVisible(false);

    const TIniFile ini(Arquivo_Configuracao(QStringLiteral("GAVROPARAM.ini")));
    bool ok = false;
    const int entidade = ini.ReadString(QStringLiteral("GAVRO"), QStringLiteral("ENTIDADE"), QString()).trimmed().toInt(&ok);
    FEntidade = ok ? entidade : -1;

    TdmProcLic* m = GetDmProcLic();
    const int ano = exercicio();
    BtnImportarExercAnt->setVisible(false);
    if (ano > 2025) {
        const int anterior = ano - 1;
        const int la = m->ConsultarRemessasExercicioAnterior(anterior);
        const qint64 aqui = m->Conexao()
                                ->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM GAVRO_CTRL_REMESSA "
                                                               "WHERE DT_INCLUSAO >= :INICIO AND DT_INCLUSAO < :FIM"),
                                                {Variant(QDate(anterior, 1, 1)), Variant(QDate(anterior + 1, 1, 1))})
                                .toInt64();
        if (la > aqui) {
            BtnImportarExercAnt->setText(QStringLiteral("Importar do Exercício Anterior (%1)").arg(anterior));
            BtnImportarExercAnt->setVisible(true);
        }
    }
    InicializarFiltros();

    // Showing: the list page alone, then the list.
    PageControlPrinc->setCurrentWidget(TabSheetControle);
    DefinirEstadoAbas(false, TabSheetControle);
    DBGridRemessas->setFocus();
    FiltrarRemessas();
    bool migrar = false;
    if (ano == 2025) {
        TDataSet& legado = m->GetDataSetRemessasMigrarControleEdital(FAmbiente, false);
        migrar = legado.Active() && !legado.IsEmpty();
        m->QLocaliza.Close();
    }
    RzBitBtnMigrar->setVisible(migrar);
}

void TFrmControleRemessa::InicializarFiltros()
{
    using namespace TFrmControleRemessa_;
    const bool criada = FCriada;
    FCriada = false; // the boxes are filled, not changed by the user
    ComboBoxEntidade->clear();
    ComboBoxEntidade->addItem(QString());
    int escolhido = -1;
    if (DM) {
        TFDQuery& q = GetDmProcLic()->QLocaliza;
        q.Close();
        q.setSQL(QStringLiteral("SELECT EMPRESA, NOME, CGC FROM TABEMPRESA WHERE DB = :PRM_DB ORDER BY EMPRESA"));
        q.ParamByName(QStringLiteral("PRM_DB")).setAsInteger(db());
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            const int codigo = q.FieldByName(QStringLiteral("EMPRESA")).AsInteger();
            ComboBoxEntidade->addItem(QStringLiteral("%1 - %2 (%3)")
                                          .arg(codigo)
                                          .arg(q.FieldByName(QStringLiteral("NOME")).AsString(),
                                               q.FieldByName(QStringLiteral("CGC")).AsString()));
            if (codigo == FEntidade)
                escolhido = ComboBoxEntidade->count() - 1;
        }
        q.Close();
    }
    ComboBoxEntidade->setCurrentIndex(escolhido);

    ComboBoxAmbiente->clear();
    ComboBoxAmbiente->addItems({QStringLiteral("PRODUCAO"), QStringLiteral("TESTE")});
    ComboBoxAmbiente->setCurrentIndex(0);

    for (QComboBox* c : {ComboBoxPeriodoInicial, ComboBoxPeriodoFinal}) {
        c->clear();
        c->addItem(QString());
        for (const char* m : kMeses)
            c->addItem(QString::fromUtf8(m));
        c->setCurrentIndex(0);
    }
    FIndicePeriodoInicial = 0;
    FIndicePeriodoFinal = 0;

    for (QComboBox* c : {ComboBoxSituacao, ComboBoxStatusEnvio}) {
        c->clear();
        c->addItem(QString());
        c->setCurrentIndex(0);
        c->setEnabled(false);
    }
    LabelSituacao->setEnabled(false);
    LabelStatusEnvio->setEnabled(false);
    CheckBoxSincronizar->setEnabled(false);
    FCriada = criada;
}

void TFrmControleRemessa::closeEvent(QCloseEvent* event)
{
    TForm::closeEvent(event);
    if (event->isAccepted())
        liberaTudo();
}

void TFrmControleRemessa::liberaTudo()
{
    // The grids let go of the datasets before they go.
    if (DBGridRemessas)
        DBGridRemessas->DefineDataSet(nullptr);
    if (DBGridProcessos)
        DBGridProcessos->DefineDataSet(nullptr);
    if (FDmProcLic)
        FDmProcLic->cdsCtrl_Remessa_vis.AfterScroll = nullptr;
    FListaLigada = false;
    FDigitacaoProcesso.reset();
    limpaAvisos();
    FDmProcLic.reset();
}

// ---------------------------------------------------------------- list

TClientDataSet* TFrmControleRemessa::lista() const
{
    return FListaLigada && FDmProcLic ? &FDmProcLic->cdsCtrl_Remessa_vis : nullptr;
}

bool TFrmControleRemessa::listaComLinhas() const
{
    TClientDataSet* l = lista();
    return l && l->Active() && !l->IsEmpty();
}

void TFrmControleRemessa::FiltrarRemessas()
{
    TdmProcLic* m = GetDmProcLic();
    // The period: month numbers, each bound by the module.
    const int inicial = ComboBoxPeriodoInicial->currentIndex();
    const int final_ = ComboBoxPeriodoFinal->currentIndex();
    FRelendo = true;
    m->GetCdsVisualizacaoRemessas(FEntidade, db(), FAmbiente, inicial >= 1 && inicial <= 12 ? inicial : 0,
                                  final_ >= 1 && final_ <= 12 ? final_ : 0);
    FRelendo = false;
    if (!FListaLigada) {
        FListaLigada = true;
        DBGridRemessas->DefineDataSet(&m->cdsCtrl_Remessa_vis);
        DBGridRemessas->DefineZebrado(true);
        m->cdsCtrl_Remessa_vis.AfterScroll = [this](TDataSet&) { DoDataSetCtrl_Remessa_visAfterScroll(); };
    }
    QCoreApplication::processEvents();
    AtualizarExibicaoRemessas();
}

void TFrmControleRemessa::DoDataSetCtrl_Remessa_visAfterScroll()
{
    // Moves made while the list is read again are its own.
    if (FRelendo || FRelerPendente)
        return;
    // Once the move is over (the grid's own handling of it included).
    FRelerPendente = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            FRelerPendente = false;
            if (FListaLigada)
                executa(&TFrmControleRemessa::AtualizarExibicaoRemessas);
        },
        Qt::QueuedConnection);
}

void TFrmControleRemessa::releLista()
{
    TClientDataSet& l = FDmProcLic->cdsCtrl_Remessa_vis;
    const QString chave = QStringLiteral("PK_GAVRO_CTRL_REMESSA");
    const Variant pk = l.IsEmpty() ? Variant() : l.FieldByName(chave).Value();
    const int colunaGrade = std::max(DBGridRemessas->currentIndex().column(), 0);
    const QString indice = l.IndexName();
    const QString campos = l.IndexFieldNames();
    FRelendo = true;
    struct Fim {
        bool& relendo;
        ~Fim() { relendo = false; }
    } fim{FRelendo};
    l.Close();
    l.Open();
    if (!campos.isEmpty())
        l.setIndexFieldNames(campos);
    else if (!indice.isEmpty())
        l.setIndexName(indice);
    if (!pk.isNull())
        l.Locate(chave, pk);
    const int linha = l.IsEmpty() ? -1 : l.RecNo() - 1;
    if (linha >= 0)
        DBGridRemessas->setCurrentIndex(DBGridRemessas->model()->index(linha, colunaGrade));
}

void TFrmControleRemessa::AtualizarExibicaoRemessas()
{
    TClientDataSet* l = lista();
    if (!l) {
        LabelExibindo->setText(QStringLiteral("Exibindo"));
        LabelQtdeRemessas->setText(QStringLiteral("nenhuma remessa"));
        return;
    }
    try {
        if (!l->Active()) {
            FRelendo = true;
            l->Open();
            FRelendo = false;
        }
        if (l->ChangeCount() == 0)
            releLista();
        const int n = l->RecordCount();
        LabelExibindo->setText(QStringLiteral("Exibindo"));
        LabelQtdeRemessas->setText(n > 0 ? QStringLiteral("%1 remessa%2").arg(n).arg(n >= 2 ? QStringLiteral("s") : QString())
                                         : QStringLiteral("nenhuma remessa"));
        const bool linhas = n > 0;
        RzBitBtnConfirmarEnvio->setEnabled(linhas);
        RzBitBtnExcluir->setEnabled(linhas);
        RzBitBtnVisualizar->setEnabled(linhas);
        bool enviada = false;
        bool retificadora = false;
        bool retificada = false;
        if (linhas) {
            const TField& envio = l->FieldByName(QStringLiteral("DT_ENVIO"));
            enviada = !envio.IsNull() && envio.AsDateTime().date() > QDate(1899, 12, 30);
            retificadora = l->FieldByName(QStringLiteral("RETIFICADORA")).AsInteger() != 0;
            retificada = l->FieldByName(QStringLiteral("REMESSA_REF")).AsInteger() > 0;
        }
        RzBitBtnAlterar->setEnabled(linhas && !enviada && !retificadora);
        // A rectifying submission is due for a sent one that no other rectifies yet.
        RzBitBtnReenviarRemessa->setEnabled(linhas && enviada && !retificada);
    } catch (const Exception&) {
        FRelendo = false;
        Mostra_Mensagem(QStringLiteral("Atualizar as definições de tabela - TABDEF!"), mtInformation, {mbOK});
    }
}

void TFrmControleRemessa::moveParaNumero(int numero)
{
    TClientDataSet* l = lista();
    if (!l || !l->Active())
        return;
    FRelendo = true;
    l->Locate(QStringLiteral("NUMERO"), Variant(numero));
    FRelendo = false;
    AtualizarExibicaoRemessas();
}

void TFrmControleRemessa::SetAmbiente(const QString& Value)
{
    if (Value.trimmed() == FAmbiente.trimmed())
        return;
    FAmbiente = Value;
    FiltrarRemessas();
}

void TFrmControleRemessa::SetEntidade(int Value)
{
    if (Value == FEntidade)
        return;
    FEntidade = Value;
    FiltrarRemessas();
}

void TFrmControleRemessa::SetIndicePeriodoInicial(int Value)
{
    if (Value == FIndicePeriodoInicial)
        return;
    FIndicePeriodoInicial = Value;
    FiltrarRemessas();
}

void TFrmControleRemessa::SetIndicePeriodoFinal(int Value)
{
    if (Value == FIndicePeriodoFinal)
        return;
    FIndicePeriodoFinal = Value;
    FiltrarRemessas();
}

void TFrmControleRemessa::ComboBoxEntidadeChange()
{
    const int i = ComboBoxEntidade->currentIndex();
    if (i < 0)
        return;
    int codigo = i;
    if (i > 0) {
        bool ok = false;
        codigo = ComboBoxEntidade->currentText().section(QLatin1Char('-'), 0, 0).trimmed().toInt(&ok);
        if (!ok)
            codigo = -1;
    }
    SetEntidade(codigo);
}

void TFrmControleRemessa::ComboBoxAmbienteChange()
{
    SetAmbiente(ComboBoxAmbiente->currentText());
}

void TFrmControleRemessa::RzBitBtnLimparFiltrosClick()
{
    FEntidade = -1;
    const bool criada = FCriada;
    FCriada = false;
    ComboBoxEntidade->setCurrentIndex(0);
    ComboBoxPeriodoInicial->setCurrentIndex(0);
    ComboBoxPeriodoFinal->setCurrentIndex(0);
    FCriada = criada;
    FIndicePeriodoInicial = 0;
    FIndicePeriodoFinal = 0;
    FiltrarRemessas();
}

void TFrmControleRemessa::DBGridRemessasTitleClick(int coluna)
{
    TClientDataSet* l = lista();
    const TColunaGrade* c = DBGridRemessas->Modelo()->Coluna(coluna);
    if (!l || !l->Active() || !c)
        return;
    QCoreApplication::processEvents();
    FRelendo = true;
    l->setIndexFieldNames(c->Campo);
    l->First();
    FRelendo = false;
    AtualizarExibicaoRemessas();
}

void TFrmControleRemessa::RzBitBtnRelatorioClick()
{
    GetDmProcLic()->ImprimirListagem();
}

void TFrmControleRemessa::BtnSairPrincClick()
{
    FechaJanela(this);
}

// ---------------------------------------------------------------- pages

void TFrmControleRemessa::DefinirEstadoAbas(bool ANovoEstado, QWidget* AIgnorarAba)
{
    for (int i = 0; i < PageControlPrinc->count(); ++i) {
        if (!PageControlPrinc->isTabVisible(i))
            continue;
        const bool estaAba = AIgnorarAba && PageControlPrinc->widget(i) == AIgnorarAba;
        PageControlPrinc->setTabEnabled(i, estaAba ? !ANovoEstado : ANovoEstado);
    }
}

void TFrmControleRemessa::AlterarAbaConfirmacao()
{
    DefinirEstadoAbas(false, TabSheetConfirmacao);
    PageControlPrinc->setCurrentWidget(TabSheetConfirmacao);
}

void TFrmControleRemessa::AlternarAbaVisualizacao()
{
    EditEntidade->clear();
    LabelEntidade->clear();
    ComboBoxMesReferencia->setCurrentIndex(-1);
    EditNumero->clear();
    StaticTextFasePacote->setText(QStringLiteral(" Não definido "));
    EditObservacao->clear();
    limpaAvisos();
    DefinirEstadoAbas(false, TabSheetControle);
    PageControlPrinc->setCurrentWidget(TabSheetControle);
    DBGridRemessas->setFocus();
}

// ---------------------------------------------------------------- keys

void TFrmControleRemessa::keyPressEvent(QKeyEvent* event)
{
    if (EscSozinho(event)) {
        if (PageControlPrinc->currentWidget() == TabSheetControle)
            executa(&TFrmControleRemessa::BtnSairPrincClick);
        else if (PageControlPrinc->currentWidget() == TabSheetDigitacao && !EmEdicao())
            executa(&TFrmControleRemessa::BtnCancelClick);
        return;
    }
    TForm::keyPressEvent(event);
}

bool TFrmControleRemessa::eventFilter(QObject* watched, QEvent* event)
{
    using namespace TFrmControleRemessa_;
    if (event->type() == QEvent::FocusOut && watched == edtDtEnvio) {
        executa(&TFrmControleRemessa::edtDtEnvioExit);
        return TForm::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return TForm::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return TForm::eventFilter(watched, event);
    const bool esc = k->key() == Qt::Key_Escape;
    if (watched == DBGridRemessas) {
        if (enter(k)) {
            executa(&TFrmControleRemessa::RzBitBtnVisualizarClick);
            return true;
        }
        if (esc) {
            executa(&TFrmControleRemessa::BtnSairPrincClick);
            return true;
        }
    } else if (watched == ComboBoxEntidade) {
        if (enter(k) && ComboBoxEntidade->currentIndex() > 0) {
            RzBitBtnIncluir->setFocus();
            return true;
        }
    } else if (watched == DBGridProcessos) {
        if (k->key() == Qt::Key_Space) {
            executa(&TFrmControleRemessa::MarcarProcessoAtual);
            return true;
        }
        if (esc) {
            executa(&TFrmControleRemessa::DBGridProcessosEscape);
            return true;
        }
    } else if (watched == ComboBoxMesReferencia) {
        if (enter(k)) {
            if (EditNumero->isEnabled())
                EditNumero->setFocus();
            else
                DBGridProcessos->setFocus();
            return true;
        }
        if (esc) {
            executa(&TFrmControleRemessa::BtnCancelClick);
            return true;
        }
    } else if (watched == EditNumero) {
        if (enter(k)) {
            DBGridProcessos->setFocus();
            return true;
        }
        if (esc) {
            ComboBoxMesReferencia->setFocus();
            return true;
        }
    } else if (watched == EditObservacao) {
        if (enter(k)) {
            if (RzBitBtnGravar->isEnabled())
                RzBitBtnGravar->setFocus();
            return true;
        }
        if (esc) {
            DBGridProcessos->setFocus();
            return true;
        }
    } else if (watched == edtDtEnvio) {
        if (enter(k)) {
            edtCodigoRemessa->setFocus();
            return true;
        }
        if (esc) {
            executa(&TFrmControleRemessa::RzBitBtnCancConfirmacaoClick);
            return true;
        }
    } else if (watched == edtCodigoRemessa || watched == edtNumProtocolo || watched == edtChaveVerificacao
               || watched == edtObservacoes) {
        if (enter(k) || esc) {
            focusNextChild();
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}
