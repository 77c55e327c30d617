#include "registrations/ui/Tfrm_itens.h"
#include "registrations/ui/AcaoJanela.h"

#include "core/FuncoesMensagens.h"
#include "core/ui/TAplicacao.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "registrations/TdmItens.h"
#include "registrations/ui/TGradeCadastro.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <climits>

namespace Tfrm_itens_ {

TColunaGrade coluna(const char* campo, const char* titulo, bool editavel = false, int largura = 0)
{
    TColunaGrade c;
    c.Campo = QLatin1String(campo);
    c.Titulo = QString::fromUtf8(titulo);
    c.Editavel = editavel;
    c.Largura = largura;
    return c;
}

std::vector<TColunaGrade> colunasItens()
{
    return {coluna("CADPRO", "Código", false, 95),
            coluna("CADPROTCE", "Código TCE", true, 110),
            coluna("CODIGO_SINAPI", "Cód. SINAPI", true, 100),
            coluna("CODIGO_SICRO", "Cód. SICRO", true, 100),
            coluna("DISC1", "Descrição", false, 380),
            coluna("DTAINSERE", "Dt.Inclusão", false, 90),
            coluna("DTAALT", "Dt.Alteração", false, 95),
            coluna("ENVIADO_TCE", "Data de Envio TCE")};
}

std::vector<TColunaGrade> colunasRemessa()
{
    TColunaGrade seq = coluna("SEQUENCIA", "Sequência", true);
    seq.Tipo = TColunaGrade::TTipo::Digitos;
    seq.TamanhoMaximo = 9;
    TColunaGrade obs = coluna("OBS", "Informações Complementar (Controle Interno)", true);
    obs.Largura = 260;
    return {coluna("MES", "Mês"),
            coluna("DTCAD", "Cadastro", false, 85),
            coluna("DTALT", "Alteração", false, 85),
            coluna("DTTCE", " Envio TCE", false, 85),
            coluna("CADPRO", "Código", false, 95),
            coluna("CADPROTCE", "Código TCE", false, 100),
            coluna("CODIGO_SINAPI", "Cód. SINAPI"),
            coluna("CODIGO_SICRO", "Cód. SICRO"),
            coluna("DISC1", "Descrição", false, 200),
            seq,
            obs};
}

QLineEdit* edit(const char* nome, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(nome));
    return e;
}

QLineEdit* codigo(const char* nome, QWidget* parent)
{
    QLineEdit* e = edit(nome, parent);
    e->setInputMask(QStringLiteral("999.999.999;_"));
    return e;
}

QPushButton* botao(const char* nome, const QString& texto, QWidget* parent)
{
    auto* b = new QPushButton(texto, parent);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
}

// A caption, the control under it.
void campo(QGridLayout* g, int col, const char* titulo, QWidget* controle)
{
    auto* l = new QLabel(QString::fromUtf8(titulo), controle->parentWidget());
    l->setBuddy(controle);
    g->addWidget(l, 0, col);
    g->addWidget(controle, 1, col);
}

bool ehEnter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

bool descendente(QObject* o, const QObject* pai)
{
    for (; o; o = o->parent())
        if (o == pai)
            return true;
    return false;
}

} // namespace Tfrm_itens_

Tfrm_itens::Tfrm_itens(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frm_itens"));
    setWindowTitle(
        QStringLiteral("Item - Licitações, Dispensas, Inexigibilidades, Adesões, Contratos e Notas Fiscais"));
    montaTela();
    m_dm = std::make_unique<TdmItens>();
    grdItens->DefineDataSet(&m_dm->cdsCadEst);
    grdRemessa->DefineDataSet(&m_dm->cds_GAVRO_cadbas);
    pnlExcluir->setVisible(podeExcluir());
    lblNotaImportacao->setVisible(false);
    // Keys reach the window before its controls (Ctrl+Alt+E).
    qApp->installEventFilter(this);
    executa(&Tfrm_itens::Verificar_Importacao_Exercicio_Anterior);
}

Tfrm_itens::~Tfrm_itens()
{
    qApp->removeEventFilter(this);
    liberaModulo();
}

void Tfrm_itens::montaTela()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tsItem = montaItens();
    tsRemessa = montaRemessa();
    PageControl1->addTab(tsItem, QStringLiteral("Item"));
    PageControl1->addTab(tsRemessa, QStringLiteral("Cadastro Basico - Remessa"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    resize(1100, 650);
}

QWidget* Tfrm_itens::montaItens()
{
    using namespace Tfrm_itens_;
    auto* pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("tsItem"));
    auto* filtros = new QWidget(pagina);
    auto* g = new QGridLayout(filtros);
    edtCodigo = codigo("edtCodigo", filtros);
    edtCodTce = edit("edtCodTce", filtros);
    pnlSinapiSicro = new QWidget(filtros);
    auto* gs = new QGridLayout(pnlSinapiSicro);
    gs->setContentsMargins(0, 0, 0, 0);
    edtSinapi = edit("edtSinapi", pnlSinapiSicro);
    edtSicro = edit("edtSicro", pnlSinapiSicro);
    campo(gs, 0, "Cód. SINAPI", edtSinapi);
    campo(gs, 1, "Cód. SICRO", edtSicro);
    edtDescricao = edit("edtDescricao", filtros);
    campo(g, 0, "Código KWIM", edtCodigo);
    campo(g, 1, "Código TCE", edtCodTce);
    g->addWidget(pnlSinapiSicro, 0, 2, 2, 1);
    campo(g, 3, "Descrição", edtDescricao);
    g->setColumnStretch(3, 1);
    btnPesquisar = botao("btnPesquisar", QStringLiteral("Pesquisar"), filtros);
    btnImportar = botao("btnImportar", QStringLiteral("Importar do Exerc. Ant."), filtros);
    btn_limpa_codtce = botao("btn_limpa_codtce", QStringLiteral("Limpar\nCod. TCE"), filtros);
    g->addWidget(btnPesquisar, 1, 4);
    g->addWidget(btnImportar, 1, 5);
    g->addWidget(btn_limpa_codtce, 0, 6, 2, 1);
    for (QLineEdit* e : {edtCodigo, edtCodTce, edtSinapi, edtSicro, edtDescricao})
        e->installEventFilter(this);

    grdItens = new TGradeCadastro(pagina);
    grdItens->setObjectName(QStringLiteral("grdItens"));
    grdItens->DefineColunas(colunasItens());

    BtnOk = botao("BtnOk", QStringLiteral("&OK"), pagina);
    BtnCancel = botao("BtnCancel", QStringLiteral("&Cancelar"), pagina);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(TGradeCadastro::Legenda(pagina));
    botoes->addStretch(1);
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancel);

    auto* v = new QVBoxLayout(pagina);
    v->addWidget(filtros);
    v->addWidget(grdItens, 1);
    v->addLayout(botoes);

    liga(btnPesquisar, &Tfrm_itens::btnPesquisarClick);
    liga(btnImportar, &Tfrm_itens::btnImportarClick);
    liga(btn_limpa_codtce, &Tfrm_itens::btn_limpa_codtceClick);
    liga(BtnOk, &Tfrm_itens::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, [this] { fecha(); });
    return pagina;
}

QWidget* Tfrm_itens::montaRemessa()
{
    using namespace Tfrm_itens_;
    auto* pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("tsRemessa"));
    auto* filtros = new QWidget(pagina);
    auto* g = new QGridLayout(filtros);
    edtCodigoSeq = codigo("edtCodigoSeq", filtros);
    edtCodTceSeq = edit("edtCodTceSeq", filtros);
    edtDescricaoSeq = edit("edtDescricaoSeq", filtros);
    spnSequencia = new QSpinBox(filtros);
    spnSequencia->setObjectName(QStringLiteral("spnSequencia"));
    spnSequencia->setRange(INT_MIN, INT_MAX);
    cmbMes = new QComboBox(filtros);
    cmbMes->setObjectName(QStringLiteral("cmbMes"));
    for (int m = 1; m <= 12; ++m)
        cmbMes->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    cmbMes->setCurrentIndex(-1);
    cmbMes->setMinimumWidth(60);
    edtAno = edit("edtAno", filtros);
    edtAno->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtAno));
    edtAno->setMaxLength(4);
    campo(g, 0, "Código KWIM", edtCodigoSeq);
    campo(g, 1, "Código TCE", edtCodTceSeq);
    campo(g, 2, "Descrição", edtDescricaoSeq);
    campo(g, 3, "Sequência", spnSequencia);
    campo(g, 4, "Mês", cmbMes);
    campo(g, 5, "Ano", edtAno);
    g->setColumnStretch(2, 1);
    btnVisualizar = botao("btnVisualizar", QStringLiteral("Visualizar"), filtros);
    btnGerar = botao("btnGerar", QStringLiteral("Gerar Próxima Sequência"), filtros);
    btn_excluir_sequencia = botao("btn_excluir_sequencia", QStringLiteral("Excluir\nSequência"), filtros);
    btn_excluir_sequencia->setVisible(false);
    BtnImportarExercAnt = botao("BtnImportarExercAnt", QString(), filtros);
    BtnImportarExercAnt->setVisible(false);
    g->addWidget(btnVisualizar, 1, 6);
    g->addWidget(btnGerar, 1, 7);
    g->addWidget(btn_excluir_sequencia, 0, 8, 2, 1);
    g->addWidget(BtnImportarExercAnt, 1, 9);
    for (QWidget* w : std::initializer_list<QWidget*>{edtCodigoSeq, edtCodTceSeq, edtDescricaoSeq, edtAno, cmbMes})
        w->installEventFilter(this);

    pnlExcluir = new QLabel(QStringLiteral("Para ativar o recurso de excluir remessa(s): Ctrl+Alt+E"), pagina);
    pnlExcluir->setObjectName(QStringLiteral("pnlExcluir"));
    lblNotaImportacao = new QLabel(
        QStringLiteral(" (!) Funcionalidade de Importar do Exercício Anterior: apenas se não existir remessa(s) no "
                       "atual. "),
        pagina);
    lblNotaImportacao->setObjectName(QStringLiteral("lblNotaImportacao"));
    lblQtde = new QLabel(pagina);
    lblQtde->setObjectName(QStringLiteral("lblQtde"));

    grdRemessa = new TGradeCadastro(pagina);
    grdRemessa->setObjectName(QStringLiteral("grdRemessa"));
    grdRemessa->DefineColunas(colunasRemessa());

    BtnOkRemessa = botao("BtnOkRemessa", QStringLiteral("&OK"), pagina);
    BtnCancelRemessa = botao("BtnCancelRemessa", QStringLiteral("&Cancelar"), pagina);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(TGradeCadastro::Legenda(pagina));
    botoes->addWidget(lblQtde);
    botoes->addStretch(1);
    botoes->addWidget(BtnOkRemessa);
    botoes->addWidget(BtnCancelRemessa);

    auto* v = new QVBoxLayout(pagina);
    v->addWidget(filtros);
    v->addWidget(pnlExcluir);
    v->addWidget(lblNotaImportacao);
    v->addWidget(grdRemessa, 1);
    v->addLayout(botoes);

    liga(btnVisualizar, &Tfrm_itens::btnVisualizarClick);
    liga(btnGerar, &Tfrm_itens::btnGerarClick);
    liga(btn_excluir_sequencia, &Tfrm_itens::btn_excluir_sequenciaClick);
    liga(BtnImportarExercAnt, &Tfrm_itens::BtnImportarExercAntClick);
    liga(BtnOkRemessa, &Tfrm_itens::BtnOkRemessaClick);
    connect(BtnCancelRemessa, &QPushButton::clicked, this, [this] { fecha(); });
    return pagina;
}

void Tfrm_itens::liga(QAbstractButton* b, void (Tfrm_itens::*acao)())
{
    connect(b, &QAbstractButton::clicked, this, [this, acao] { executa(acao); });
}

void Tfrm_itens::executa(void (Tfrm_itens::*acao)())
{
    ExecutaAcao(this, acao);
}

bool Tfrm_itens::podeExcluir() const
{
    const QString login = DM ? DM->getKWIM_Login().toUpper() : QString();
    return login == QLatin1String("MASTER") || login.startsWith(QLatin1Char('@'));
}

void Tfrm_itens::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!event->spontaneous())
        executa(&Tfrm_itens::FormShow);
}

void Tfrm_itens::FormShow()
{
    if (!m_dm)
        return;
    m_dm->iniciaForm();
    const bool sinapi = m_dm->Ano > 2019;
    pnlSinapiSicro->setVisible(sinapi);
    for (const char* c : {"CODIGO_SINAPI", "CODIGO_SICRO"}) {
        grdItens->setColumnHidden(grdItens->Coluna(QLatin1String(c)), !sinapi);
        grdRemessa->setColumnHidden(grdRemessa->Coluna(QLatin1String(c)), !sinapi);
    }
    PageControl1->setTabVisible(PageControl1->indexOf(tsRemessa), m_dm->Ano > 2024);
}

void Tfrm_itens::closeEvent(QCloseEvent* event)
{
    TForm::closeEvent(event);
    if (event->isAccepted())
        liberaModulo();
}

void Tfrm_itens::liberaModulo()
{
    if (grdItens)
        grdItens->DefineDataSet(nullptr);
    if (grdRemessa)
        grdRemessa->DefineDataSet(nullptr);
    m_dm.reset();
}

void Tfrm_itens::fecha()
{
    FechaJanela(this);
}

bool Tfrm_itens::eventFilter(QObject* watched, QEvent* event)
{
    using namespace Tfrm_itens_;
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !descendente(watched, this))
        return TForm::eventFilter(watched, event);
    const auto* k = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    if (k->key() == Qt::Key_E && (k->modifiers() & ctrlAlt) == ctrlAlt) {
        if (podeExcluir())
            btn_excluir_sequencia->setVisible(true);
        return true;
    }
    if (!ehEnter(k) || (k->modifiers() & ctrlAlt))
        return TForm::eventFilter(watched, event);
    if (watched == edtCodigo || watched == edtCodTce || watched == edtSinapi || watched == edtSicro
        || watched == edtDescricao) {
        executa(&Tfrm_itens::btnPesquisarClick);
        return true;
    }
    if (watched == edtCodigoSeq || watched == edtCodTceSeq || watched == edtDescricaoSeq || watched == edtAno
        || watched == cmbMes) {
        executa(&Tfrm_itens::btnVisualizarClick);
        return true;
    }
    return TForm::eventFilter(watched, event);
}

QString Tfrm_itens::TextoCodigo(const QLineEdit* e)
{
    QString t = e->displayText();
    t.replace(QLatin1Char('_'), QLatin1Char(' '));
    return t;
}

void Tfrm_itens::btnPesquisarClick()
{
    if (!m_dm)
        return;
    grdItens->ConfirmaEdicao();
    m_dm->pesquisar(TextoCodigo(edtCodigo), edtCodTce->text(), edtSinapi->text(), edtSicro->text(),
                    edtDescricao->text());
}

void Tfrm_itens::btnImportarClick()
{
    if (!m_dm)
        return;
    grdItens->ConfirmaEdicao();
    m_dm->Importa_Dados_CADEST_exerc_ant();
}

void Tfrm_itens::BtnOkClick()
{
    if (!m_dm)
        return;
    grdItens->ConfirmaEdicao();
    m_dm->salvar();
}

void Tfrm_itens::btn_limpa_codtceClick()
{
    if (m_dm)
        m_dm->Limpar_CodTCE();
}

void Tfrm_itens::lista(const QString& mes, int seq, bool comFiltros)
{
    grdRemessa->ConfirmaEdicao();
    if (comFiltros)
        m_dm->Visualizar(edtAno->text(), mes, TextoCodigo(edtCodigoSeq), edtCodTceSeq->text(), QString(), QString(),
                         edtDescricaoSeq->text(), seq);
    else
        m_dm->Visualizar(QString(), QString(), QString(), QString(), QString(), QString(), QString(), seq);
    lblQtde->setText(QStringLiteral("Quantidade de itens da sequência: ") + QString::number(m_dm->qte_itens));
}

void Tfrm_itens::btnVisualizarClick()
{
    if (!m_dm)
        return;
    btnVisualizar->setEnabled(false);
    btnVisualizar->setText(QStringLiteral("Aguarde...."));
    QCoreApplication::processEvents();
    struct Volta {
        QPushButton* b;
        ~Volta()
        {
            b->setEnabled(true);
            b->setText(QStringLiteral("Visualizar"));
        }
    } volta{btnVisualizar};
    lista(cmbMes->currentIndex() >= 0 ? cmbMes->currentText() : QString(), spnSequencia->value(), true);
}

void Tfrm_itens::btnGerarClick()
{
    if (!m_dm)
        return;
    const QString legenda = btnGerar->text();
    btnGerar->setEnabled(false);
    btnGerar->setText(QStringLiteral("Aguarde...."));
    QCoreApplication::processEvents();
    {
        struct Volta {
            QPushButton* b;
            QString t;
            ~Volta()
            {
                b->setEnabled(true);
                b->setText(t);
            }
        } volta{btnGerar, legenda};
        lista(QStringLiteral("99"), spnSequencia->value(), true);
    }
    Verificar_Importacao_Exercicio_Anterior();
}

void Tfrm_itens::btn_excluir_sequenciaClick()
{
    if (!m_dm)
        return;
    m_dm->Excluir_Sequencia_CodTCE(spnSequencia->value());
    fecha();
}

void Tfrm_itens::BtnOkRemessaClick()
{
    if (!m_dm)
        return;
    grdRemessa->ConfirmaEdicao();
    m_dm->salvar_remessa();
}

void Tfrm_itens::Verificar_Importacao_Exercicio_Anterior()
{
    if (!m_dm || !DM || !DM->CadCli)
        return;
    const int exercicio = DM->CadCli->Exercicio().trimmed().toInt();
    if (exercicio <= 2025)
        return;
    const TdmItens::TOfertaImportacao oferta = m_dm->Verificar_Importacao_Exercicio_Anterior(exercicio);
    if (oferta.oferecer) {
        BtnImportarExercAnt->setText(QStringLiteral("Importar do Exercício Anterior (%1)").arg(exercicio - 1));
        BtnImportarExercAnt->setVisible(true);
    } else {
        lblNotaImportacao->setVisible(oferta.nota);
    }
}

void Tfrm_itens::BtnImportarExercAntClick()
{
    if (!m_dm || BtnImportarExercAnt->isHidden() || !DM || !DM->CadCli)
        return;
    const int exercicio = DM->CadCli->Exercicio().trimmed().toInt();
    if (Pergunta(QStringLiteral("Continuar com a Importação de registros do exercício anterior (%1) para %2 ?")
                     .arg(exercicio - 1)
                     .arg(exercicio),
                 mtConfirmation, mbYesNo, mbYes)
        != mrYes)
        return;
    cmbMes->setCurrentIndex(-1);
    for (QLineEdit* e : {edtCodigoSeq, edtCodTceSeq, edtDescricaoSeq})
        e->clear();
    spnSequencia->setValue(0);
    const QString legenda = BtnImportarExercAnt->text();
    BtnImportarExercAnt->setEnabled(false);
    QString erro;
    int ultima = 0;
    int copiadas = 0;
    {
        struct Volta {
            QPushButton* b;
            QString t;
            ~Volta()
            {
                b->setEnabled(true);
                b->setText(t);
            }
        } volta{BtnImportarExercAnt, legenda};
        copiadas = m_dm->ImportarControleRemessaExercicioAnterior(
            exercicio - 1,
            [this, legenda](int p) {
                BtnImportarExercAnt->setText(legenda + QStringLiteral("... ") + QString::number(p)
                                             + QLatin1Char('%'));
                QCoreApplication::processEvents();
            },
            erro, ultima);
    }
    if (!erro.trimmed().isEmpty()) {
        Mostra_Mensagem(QStringLiteral("Falha na importação exercício anterior!<br>Erro: \"") + erro
                            + QStringLiteral("\"."),
                        mtError, {mbOK});
        return;
    }
    if (copiadas > 0) {
        BtnImportarExercAnt->setVisible(false);
        Mostra_Mensagem(QStringLiteral("Remessa(s) importada(s) com sucesso!"), mtInformation, {mbOK});
        spnSequencia->setValue(ultima);
        lista(QString(), ultima, false);
    }
}
