#include "registrations/ui/TFrmRotasEscolares.h"
#include "registrations/ui/AcaoJanela.h"

#include "controls/ui/TDBComboBox.h"
#include "controls/ui/TDBEdit.h"
#include "controls/TDataSource.h"
#include "core/ui/FuncoesControles.h"
#include "core/FuncoesMensagens.h"
#include "core/ui/TAplicacao.h"
#include "registrations/TdmRotasEscolares.h"
#include "registrations/ui/TFrmImpRotaEscolar.h"
#include "registrations/ui/TFrmPesqVeiculo.h"
#include "registrations/ui/TGradeCadastro.h"
#include "registrations/ui/TModeloGradeCadastro.h"
#include "registrations/GravacaoCadastro.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace TFrmRotasEscolares_ {

TColunaGrade coluna(const char* campo, const char* titulo, int largura)
{
    TColunaGrade c;
    c.Campo = QLatin1String(campo);
    c.Titulo = QString::fromUtf8(titulo);
    c.Largura = largura;
    return c;
}

QPushButton* botao(const char* nome, const QString& texto, QWidget* parent)
{
    auto* b = new QPushButton(texto, parent);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
}

QStringList valoresMes()
{
    QStringList r;
    for (int m = 1; m <= 12; ++m)
        r << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    return r;
}

void maiusculas(QLineEdit* e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const QString maiusculo = t.toUpper();
        if (maiusculo == t)
            return;
        const int pos = e->cursorPosition();
        e->setText(maiusculo);
        e->setCursorPosition(pos);
    });
}

} // namespace TFrmRotasEscolares_

TFrmRotasEscolares::TFrmRotasEscolares(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("FrmRotasEscolares"));
    setWindowTitle(QStringLiteral("Rotas Escolares"));
    dsRotas = new TDataSource(this);
    EscolheVeiculo = [](QWidget* pai, QString& placa) { return TFrmPesqVeiculo::Escolher(pai, placa); };
    AbreImpressao = [](QWidget* pai) {
        TFrmImpRotaEscolar janela(pai);
        janela.exec();
    };
    montaTela();
}

TFrmRotasEscolares::~TFrmRotasEscolares()
{
    liberaModulo();
}

TDBEdit* TFrmRotasEscolares::campo(const char* coluna, const char* nome, QWidget* parent)
{
    auto* e = new TDBEdit(parent);
    e->setObjectName(QLatin1String(nome));
    e->setBrancoNulo(true);
    e->setDataSource(dsRotas);
    e->setDataField(QLatin1String(coluna));
    e->installEventFilter(this);
    return e;
}

void TFrmRotasEscolares::montaTela()
{
    using namespace TFrmRotasEscolares_;
    auto* titulo = new QLabel(QStringLiteral(" Transporte Escolar (Exclusivamente para educação básica)"), this);
    titulo->setObjectName(QStringLiteral("pnlTitulo"));
    QFont negrito = titulo->font();
    negrito.setBold(true);
    negrito.setPointSize(negrito.pointSize() + 2);
    titulo->setFont(negrito);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tsCadastro = montaCadastro();
    tsVisualizar = montaLista();
    PageControl1->addTab(tsCadastro, QStringLiteral("Cadastro"));
    PageControl1->addTab(tsVisualizar, QStringLiteral("Visualizar"));

    btnInserir = botao("btnInserir", QStringLiteral("&Inserir"), this);
    btnAlterar = botao("btnAlterar", QStringLiteral("&Alterar"), this);
    btnExcluir = botao("btnExcluir", QStringLiteral("&Excluir"), this);
    BtnOk = botao("BtnOk", QStringLiteral("&Salvar"), this);
    BtnCancel = botao("BtnCancel", QStringLiteral("Cancela&r"), this);
    btnImprimir = botao("btnImprimir", QStringLiteral("&Imprimir"), this);
    btnSair = botao("btnSair", QStringLiteral("Sair (Esc)"), this);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {btnInserir, btnAlterar, btnExcluir, BtnOk, BtnCancel, btnImprimir})
        botoes->addWidget(b);
    botoes->addStretch(1);
    botoes->addWidget(btnSair);

    auto* v = new QVBoxLayout(this);
    v->addWidget(titulo);
    v->addWidget(PageControl1, 1);
    v->addLayout(botoes);
    resize(900, 560);

    connect(btnInserir, &QPushButton::clicked, this, [this] { executa([this] { btnInserirClick(); }); });
    connect(btnAlterar, &QPushButton::clicked, this, [this] { executa([this] { btnAlterarClick(); }); });
    connect(btnExcluir, &QPushButton::clicked, this, [this] { executa([this] { btnExcluirClick(); }); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { executa([this] { BtnOkClick(); }); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { executa([this] { BtnCancelClick(); }); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { executa([this] { btnImprimirClick(); }); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::close);
}

QWidget* TFrmRotasEscolares::montaCadastro()
{
    using namespace TFrmRotasEscolares_;
    auto* pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("tsCadastro"));
    auto* g = new QGridLayout(pagina);

    cbMes = new TDBComboBox(pagina);
    cbMes->setObjectName(QStringLiteral("cbMes"));
    cbMes->setItens(TdmRotasEscolares::Meses(), valoresMes());
    cbMes->setDataSource(dsRotas);
    cbMes->setDataField(QStringLiteral("MES"));
    cbMes->installEventFilter(this);
    dbPlaca = campo("PLACA", "dbPlaca", pagina);
    dbPlaca->setMaxLength(7);
    maiusculas(dbPlaca);
    btnPesqVeiculo = new QToolButton(pagina);
    btnPesqVeiculo->setObjectName(QStringLiteral("btnPesqVeiculo"));
    btnPesqVeiculo->setText(QStringLiteral("..."));
    cbTurnos = new TDBComboBox(pagina);
    cbTurnos->setObjectName(QStringLiteral("cbTurnos"));
    cbTurnos->setItens(TdmRotasEscolares::Turnos(), TdmRotasEscolares::CodigosTurno());
    cbTurnos->setDataSource(dsRotas);
    cbTurnos->setDataField(QStringLiteral("TURNO"));
    cbTurnos->installEventFilter(this);
    dbCodigo = campo("CODIGO", "dbCodigo", pagina);

    g->addWidget(new QLabel(QStringLiteral("Mês"), pagina), 0, 0);
    g->addWidget(cbMes, 1, 0);
    g->addWidget(new QLabel(QStringLiteral("Veículo (Placa)"), pagina), 0, 1);
    auto* placa = new QHBoxLayout;
    placa->addWidget(dbPlaca);
    placa->addWidget(btnPesqVeiculo);
    g->addLayout(placa, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Turnos"), pagina), 0, 2);
    g->addWidget(cbTurnos, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Código"), pagina), 0, 3);
    g->addWidget(dbCodigo, 1, 3);

    auto* escola = new QGroupBox(QStringLiteral("Dados do Estabelecimento de Ensino"), pagina);
    auto* fe = new QFormLayout(escola);
    dbNome = campo("NOME_ESTAB", "dbNome", escola);
    dbNome->setToolTip(
        QStringLiteral("Nome do(s) estabelecimento(s) de ensino ou número da rota percorrida pelo veículo."));
    dbLocalidade = campo("LOCALIDADE", "dbLocalidade", escola);
    dbLocalidade->setToolTip(
        QStringLiteral("Bairro, Distrito ou Zona Rural da localidade do estabelecimento de ensino objeto da rota."));
    fe->addRow(QStringLiteral("Nome"), dbNome);
    fe->addRow(QStringLiteral("Localidade"), dbLocalidade);
    g->addWidget(escola, 2, 0, 1, 4);

    auto* info = new QGroupBox(QStringLiteral("Informações (Valores Mensais)"), pagina);
    auto* fi = new QFormLayout(info);
    dbDias = campo("QTD_DIAS", "dbDias", info);
    dbDistancia = campo("DISTANCIA", "dbDistancia", info);
    dbPassag = campo("NRO_PASSAG", "dbPassag", info);
    dbPassag->setToolTip(QStringLiteral("Números de passageiros transportados no veículo no mês. ") + QChar(13)
                         + QStringLiteral("Quantidade de alunos transportados por dia multiplicado pelo número de "
                                          "dias letivos no mês."));
    fi->addRow(QStringLiteral("Dias rodados:"), dbDias);
    fi->addRow(QStringLiteral("Dist. percorrida(KM):"), dbDistancia);
    fi->addRow(QStringLiteral("Passag. Transport.:"), dbPassag);
    g->addWidget(info, 3, 0, 1, 4);
    g->setRowStretch(4, 1);

    connect(btnPesqVeiculo, &QToolButton::clicked, this, [this] { executa([this] { btnPesqVeiculoClick(); }); });
    return pagina;
}

QWidget* TFrmRotasEscolares::montaLista()
{
    using namespace TFrmRotasEscolares_;
    auto* pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("tsVisualizar"));
    auto* g = new QGridLayout(pagina);
    edtCodigo = new QLineEdit(pagina);
    edtCodigo->setObjectName(QStringLiteral("edtCodigo"));
    edtPlaca = new QLineEdit(pagina);
    edtPlaca->setObjectName(QStringLiteral("edtPlaca"));
    maiusculas(edtPlaca);
    edtNome = new QLineEdit(pagina);
    edtNome->setObjectName(QStringLiteral("edtNome"));
    btnPesquisar = botao("btnPesquisar", QStringLiteral("Pesquisar"), pagina);
    g->addWidget(new QLabel(QStringLiteral("Código"), pagina), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Placa"), pagina), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Nome do Estabelecimento de Ensino"), pagina), 0, 2);
    g->addWidget(edtCodigo, 1, 0);
    g->addWidget(edtPlaca, 1, 1);
    g->addWidget(edtNome, 1, 2);
    g->addWidget(btnPesquisar, 1, 3);
    g->setColumnStretch(2, 1);
    for (QLineEdit* e : {edtCodigo, edtPlaca, edtNome})
        e->installEventFilter(this);

    DBGrid1 = new TGradeCadastro(pagina);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->DefineColunas({coluna("CODIGO", "Código", 70), coluna("MES", "Mês", 50), coluna("PLACA", "Veículo", 90),
                            coluna("NOME_ESTAB", "Nome Estab. Ensino", 360),
                            coluna("DISTANCIA", "Dist. Percorrida", 110), coluna("LOCALIDADE", "Localidade", 200),
                            coluna("QTD_DIAS", "Dias Rodados", 90), coluna("NRO_PASSAG", "Passag. Transport.", 110),
                            coluna("TURNO", "Turnos", 60)});
    // Hidden again after each reopening of the list.
    const auto oculta = [this] {
        for (const char* campo : {"LOCALIDADE", "QTD_DIAS", "NRO_PASSAG", "TURNO"})
            DBGrid1->setColumnHidden(DBGrid1->Coluna(QLatin1String(campo)), true);
    };
    oculta();
    connect(DBGrid1->model(), &QAbstractItemModel::modelReset, this, oculta);
    DBGrid1->Modelo()->DefineCoresZebra(QColor(234, 244, 234), palette().color(QPalette::Base), QColor(255, 204, 102));
    DBGrid1->DefineZebrado(true);
    g->addWidget(DBGrid1, 2, 0, 1, 4);
    g->setRowStretch(2, 1);

    connect(btnPesquisar, &QPushButton::clicked, this, [this] { executa([this] { btnPesquisarClick(); }); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (m_dm && m_dm->cdsRotas.Active() && !m_dm->cdsRotas.IsEmpty())
            executa([this] { btnAlterarClick(); });
    });
    return pagina;
}

void TFrmRotasEscolares::executa(const std::function<void()>& acao)
{
    ExecutaAcao(this, acao);
}

void TFrmRotasEscolares::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!event->spontaneous() && !m_dm)
        executa([this] { FormShow(); });
}

void TFrmRotasEscolares::FormShow()
{
    m_dm = std::make_unique<TdmRotasEscolares>();
    dsRotas->setDataSet(&m_dm->cdsRotas);
    DBGrid1->DefineDataSet(&m_dm->cdsRotas);
    PageControl1->setCurrentWidget(tsVisualizar);
    estadoConsulta();
    m_dm->iniciaForm();
}

void TFrmRotasEscolares::estadoConsulta()
{
    Desabilita_Campos(this);
    for (QLineEdit* e : {edtCodigo, edtPlaca, edtNome}) {
        e->setEnabled(true);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
        e->setPalette(p);
    }
    btnPesquisar->setEnabled(true);
    cbMes->setEnabled(false);
    cbTurnos->setEnabled(false);
}

void TFrmRotasEscolares::estadoEdicao()
{
    Habilita_Campos(this);
    for (QLineEdit* e : {edtCodigo, edtPlaca, edtNome}) {
        e->setEnabled(false);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, QColor(232, 232, 232));
        e->setPalette(p);
    }
    btnPesquisar->setEnabled(false);
    cbMes->setEnabled(true);
    cbTurnos->setEnabled(true);
    dbCodigo->setEnabled(false);
}

void TFrmRotasEscolares::btnInserirClick()
{
    if (!m_dm)
        return;
    PageControl1->setCurrentWidget(tsCadastro);
    estadoEdicao();
    m_dm->inserir();
    cbMes->setFocus();
}

void TFrmRotasEscolares::btnAlterarClick()
{
    if (!m_dm)
        return;
    if (!m_dm->cdsRotas.Active() || m_dm->cdsRotas.IsEmpty()) {
        Mostra_Mensagem(QStringLiteral("Não há nenhum registro selecionado!"), mtWarning, {mbOK});
        return;
    }
    m_dm->alterar();
    estadoEdicao();
    PageControl1->setCurrentWidget(tsCadastro);
}

void TFrmRotasEscolares::btnExcluirClick()
{
    if (m_dm)
        m_dm->excluir();
}

void TFrmRotasEscolares::BtnOkClick()
{
    if (!m_dm)
        return;
    // What is being typed reaches the row first.
    for (TDBEdit* e : findChildren<TDBEdit*>())
        e->DataLink().UpdateRecord();
    if (m_dm->salvar()) {
        estadoConsulta();
        btnPesquisarClick();
        return;
    }
    // A rule or the write failed: the row stays in editing.
    if (QWidget* w = findChild<QWidget*>(m_dm->ComponenteFocus); w && !m_dm->ComponenteFocus.isEmpty()) {
        PageControl1->setCurrentWidget(tsCadastro);
        w->setFocus();
    }
}

void TFrmRotasEscolares::BtnCancelClick()
{
    if (!m_dm)
        return;
    if (!EmEdicao(m_dm->cdsRotas))
        return;
    if (Pergunta(QStringLiteral("Deseja realmente cancelar a digitação sem salvar?"), mtConfirmation, mbYesNo, mbYes)
        != mrYes)
        return;
    m_dm->cancelar();
    estadoConsulta();
    btnPesquisarClick();
}

void TFrmRotasEscolares::btnImprimirClick()
{
    if (AbreImpressao)
        AbreImpressao(this);
}

void TFrmRotasEscolares::btnPesquisarClick()
{
    if (m_dm)
        m_dm->pesquisar(edtCodigo->text(), edtPlaca->text().toUpper(), edtNome->text());
}

void TFrmRotasEscolares::dbPlacaExit()
{
    if (!m_dm || m_dm->PlacaExiste(dbPlaca->text()))
        return;
    btnPesqVeiculoClick();
}

void TFrmRotasEscolares::btnPesqVeiculoClick()
{
    QString placa;
    if (EscolheVeiculo && EscolheVeiculo(this, placa)) {
        dbPlaca->setText(placa);
        dbPlaca->DataLink().UpdateRecord();
    }
    dbPlaca->setFocus();
}

void TFrmRotasEscolares::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (BtnCancel->isEnabled())
            BtnCancel->click();
        else
            btnSair->click();
        return;
    }
    TForm::keyPressEvent(event);
}

bool TFrmRotasEscolares::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && watched == dbPlaca && m_dm && dbPlaca->isEnabled()) {
        // After the focus has settled, so the lookup is not opened from inside the change.
        QMetaObject::invokeMethod(
            this, [this] { executa([this] { dbPlacaExit(); }); }, Qt::QueuedConnection);
    }
    if (event->type() != QEvent::KeyPress)
        return TForm::eventFilter(watched, event);
    const auto* k = static_cast<QKeyEvent*>(event);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (enter && (watched == edtCodigo || watched == edtPlaca || watched == edtNome)) {
        executa([this] { btnPesquisarClick(); });
        return true;
    }
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && tsCadastro->isAncestorOf(w)) {
        // A combo keeps its arrows for its items only when its list is open.
        if (enter || (k->key() == Qt::Key_Down && !qobject_cast<QComboBox*>(w))) {
            focusNextChild();
            return true;
        }
        if (k->key() == Qt::Key_Up && !qobject_cast<QComboBox*>(w)) {
            focusPreviousChild();
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}

void TFrmRotasEscolares::liberaModulo()
{
    if (DBGrid1)
        DBGrid1->DefineDataSet(nullptr);
    if (dsRotas)
        dsRotas->setDataSet(nullptr);
    m_dm.reset();
}
