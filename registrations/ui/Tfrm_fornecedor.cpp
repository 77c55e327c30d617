#include "registrations/ui/Tfrm_fornecedor.h"
#include "registrations/ui/AcaoJanela.h"

#include "core/ui/TAplicacao.h"
#include "core/TDM.h"
#include "registrations/TdmFornecedor.h"
#include "registrations/ui/TGradeCadastro.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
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

namespace Tfrm_fornecedor_ {

QLineEdit* edicao(const char* nome, QWidget* parent, bool soDigitos)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(nome));
    if (soDigitos)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

TColunaGrade coluna(const char* campo, const char* titulo, int largura, bool editavel = false)
{
    TColunaGrade c;
    c.Campo = QLatin1String(campo);
    c.Titulo = QString::fromUtf8(titulo);
    c.Editavel = editavel;
    c.Largura = largura;
    return c;
}

QLabel* titulo(const QString& texto, QWidget* parent)
{
    auto* l = new QLabel(texto, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QPushButton* botao(const QString& texto, const char* nome, QWidget* parent)
{
    auto* b = new QPushButton(texto, parent);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
}

// The grid's button caption while a long step runs, back at the end.
class Aguarde {
public:
    Aguarde(QPushButton* b, const QString& texto, QString fim) : m_b(b), m_fim(std::move(fim))
    {
        m_b->setEnabled(false);
        m_b->setText(texto);
        QCoreApplication::processEvents();
    }
    ~Aguarde()
    {
        m_b->setText(m_fim);
        m_b->setEnabled(true);
    }
    Aguarde(const Aguarde&) = delete;
    Aguarde& operator=(const Aguarde&) = delete;

private:
    QPushButton* m_b;
    QString m_fim;
};

} // namespace Tfrm_fornecedor_

Tfrm_fornecedor::Tfrm_fornecedor(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frm_fornecedor"));
    setWindowTitle(QStringLiteral("Fornecedores"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tsFornecedores = montaFornecedores();
    tsRemessa = montaRemessa();
    PageControl1->addTab(tsFornecedores, QStringLiteral("Fornecedores"));
    PageControl1->addTab(tsRemessa, QStringLiteral("Cad. Básico - Remessa"));
    PageControl1->setTabVisible(1, false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    resize(1000, 620);
}

Tfrm_fornecedor::~Tfrm_fornecedor() { liberaModulo(); }

QWidget* Tfrm_fornecedor::montaFornecedores()
{
    using namespace Tfrm_fornecedor_;
    auto* pagina = new QWidget(PageControl1);
    pagina->setObjectName(QStringLiteral("tsFornecedores"));
    auto* g = new QGridLayout;
    edtCodigo = edicao("edtCodigo", pagina, true);
    edtNome = edicao("edtNome", pagina, false);
    edtDocumento = edicao("edtDocumento", pagina, true);
    btnPesquisar = botao(QStringLiteral("Pesquisar"), "btnPesquisar", pagina);
    int col = 0;
    for (const auto& [rotulo, e] : {std::pair{"Código:", edtCodigo}, {"Nome:", edtNome}, {"CPF/CNPJ:", edtDocumento}}) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), pagina), 0, col);
        g->addWidget(e, 1, col++);
        e->installEventFilter(this);
    }
    g->addWidget(btnPesquisar, 1, col);
    g->setColumnStretch(1, 1);

    grdFornecedores = new TGradeCadastro(pagina);
    grdFornecedores->setObjectName(QStringLiteral("grdFornecedores"));
    grdFornecedores->DefineColunas({coluna("CODIF", "Código", 70), coluna("NOME", "Nome", 340),
                                    coluna("CODTIP", "Tipo", 45), coluna("INSMF", "CPF/CNPJ", 150),
                                    coluna("DTCAD", "Dt Inclusão", 95), coluna("DT_ALTERAR", "Dt Alteração", 100),
                                    coluna("DTENVIO_TCE", "Data de Envio TCE", 130, true)});

    BtnOk = botao(QStringLiteral("&OK"), "BtnOk", pagina);
    BtnCancelar = botao(QStringLiteral("&Cancelar"), "BtnCancelar", pagina);
    BtnSair = botao(QStringLiteral("Sair (Esc)"), "BtnSair", pagina);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(TGradeCadastro::Legenda(pagina));
    botoes->addStretch(1);
    for (QPushButton* b : {BtnOk, BtnCancelar, BtnSair})
        botoes->addWidget(b);

    auto* v = new QVBoxLayout(pagina);
    v->addWidget(titulo(QStringLiteral(" Informações dos Fornecedores  (Ordenação por Nome)"), pagina));
    v->addLayout(g);
    v->addWidget(grdFornecedores, 1);
    v->addLayout(botoes);

    liga(btnPesquisar, &Tfrm_fornecedor::btnPesquisarClick);
    liga(BtnOk, &Tfrm_fornecedor::BtnOkClick);
    liga(BtnCancelar, &Tfrm_fornecedor::Sair);
    liga(BtnSair, &Tfrm_fornecedor::Sair);
    return pagina;
}

QWidget* Tfrm_fornecedor::montaRemessa()
{
    using namespace Tfrm_fornecedor_;
    auto* pagina = new QWidget(PageControl1);
    pagina->setObjectName(QStringLiteral("tsRemessa"));
    cmbMes = new QComboBox(pagina);
    cmbMes->setObjectName(QStringLiteral("cmbMes"));
    for (int m = 1; m <= 12; ++m)
        cmbMes->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    cmbMes->setCurrentIndex(-1);
    cmbMes->installEventFilter(this);
    edtCodigoRem = edicao("edtCodigoRem", pagina, true);
    edtNomeRem = edicao("edtNomeRem", pagina, false);
    edtDocumentoRem = edicao("edtDocumentoRem", pagina, true);
    spnSequencia = new QSpinBox(pagina);
    spnSequencia->setObjectName(QStringLiteral("spnSequencia"));
    spnSequencia->setRange(INT_MIN, INT_MAX);
    spnSequencia->setValue(0);
    btnVisualizar = botao(QStringLiteral("Visualizar"), "btnVisualizar", pagina);
    btnGerarSequencia = botao(QStringLiteral("Gerar Próxima Sequência"), "btnGerarSequencia", pagina);
    auto* g = new QGridLayout;
    int col = 0;
    const std::pair<const char*, QWidget*> campos[] = {{"Mês", cmbMes},
                                                       {"Código:", edtCodigoRem},
                                                       {"Nome:", edtNomeRem},
                                                       {"CPF/CNPJ:", edtDocumentoRem},
                                                       {"Sequência", spnSequencia}};
    for (const auto& [rotulo, e] : campos) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), pagina), 0, col);
        g->addWidget(e, 1, col++);
    }
    for (QLineEdit* e : {edtCodigoRem, edtNomeRem, edtDocumentoRem})
        e->installEventFilter(this);
    g->addWidget(btnVisualizar, 1, col++);
    g->addWidget(btnGerarSequencia, 1, col);
    g->setColumnStretch(2, 1);

    grdRemessa = new TGradeCadastro(pagina);
    grdRemessa->setObjectName(QStringLiteral("grdRemessa"));
    TColunaGrade sequencia = coluna("SEQUENCIA", "Sequência", 75, true);
    sequencia.Tipo = TColunaGrade::TTipo::Digitos;
    sequencia.TamanhoMaximo = 9;
    TColunaGrade obs = coluna("OBS", "Informação Complementar (Controle Interno)", 0, true);
    grdRemessa->DefineColunas({coluna("MES", "Mês", 40), coluna("DTCAD", "Cadastro", 85),
                               coluna("DTALT", "Alteração", 85), coluna("DTTCE", "Envio TCE", 85),
                               coluna("CODIF", "Cod. ", 55), coluna("NOME", "Nome", 220),
                               coluna("AUDESP_NUMERO", "CPF / CNPJ", 125), sequencia, obs});

    BtnOkRemessa = botao(QStringLiteral("&OK"), "BtnOkRemessa", pagina);
    BtnCancelarRemessa = botao(QStringLiteral("&Cancelar"), "BtnCancelarRemessa", pagina);
    BtnSairRemessa = botao(QStringLiteral("Sair (Esc)"), "BtnSairRemessa", pagina);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(TGradeCadastro::Legenda(pagina));
    botoes->addStretch(1);
    for (QPushButton* b : {BtnOkRemessa, BtnCancelarRemessa, BtnSairRemessa})
        botoes->addWidget(b);

    auto* v = new QVBoxLayout(pagina);
    v->addWidget(titulo(QStringLiteral("Código sequencial das remessas"), pagina));
    v->addLayout(g);
    v->addWidget(grdRemessa, 1);
    v->addLayout(botoes);

    liga(btnVisualizar, &Tfrm_fornecedor::btnVisualizarClick);
    liga(btnGerarSequencia, &Tfrm_fornecedor::btnGerarSequenciaClick);
    liga(BtnOkRemessa, &Tfrm_fornecedor::BtnOkRemessaClick);
    liga(BtnCancelarRemessa, &Tfrm_fornecedor::Sair);
    liga(BtnSairRemessa, &Tfrm_fornecedor::Sair);
    return pagina;
}

bool Tfrm_fornecedor::RemessaVisivel() const { return PageControl1->isTabVisible(PageControl1->indexOf(tsRemessa)); }

void Tfrm_fornecedor::liga(QAbstractButton* botao, void (Tfrm_fornecedor::*acao)())
{
    connect(botao, &QAbstractButton::clicked, this, [this, acao] { executa(acao); });
}

void Tfrm_fornecedor::executa(void (Tfrm_fornecedor::*acao)())
{
    ExecutaAcao(this, acao);
}

void Tfrm_fornecedor::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!event->spontaneous() && !m_dm)
        executa(&Tfrm_fornecedor::FormShow);
}

void Tfrm_fornecedor::FormShow()
{
    m_dm = std::make_unique<TdmFornecedor>();
    grdFornecedores->DefineDataSet(&m_dm->cdsDesFor);
    m_dm->iniciaForm();
    PageControl1->setCurrentIndex(PageControl1->indexOf(tsFornecedores));
    PageControl1->setTabVisible(PageControl1->indexOf(tsRemessa), m_dm->Exercicio() > 2024);
    grdRemessa->DefineDataSet(&m_dm->cds_GAVRO_cadbas);
}

void Tfrm_fornecedor::closeEvent(QCloseEvent* event)
{
    TForm::closeEvent(event);
    if (event->isAccepted())
        liberaModulo();
}

void Tfrm_fornecedor::liberaModulo()
{
    if (grdFornecedores)
        grdFornecedores->DefineDataSet(nullptr);
    if (grdRemessa)
        grdRemessa->DefineDataSet(nullptr);
    m_dm.reset();
}

void Tfrm_fornecedor::keyPressEvent(QKeyEvent* event)
{
    if (EscSozinho(event)) {
        Sair();
        return;
    }
    TForm::keyPressEvent(event);
}

bool Tfrm_fornecedor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            if (watched == edtCodigo || watched == edtNome || watched == edtDocumento)
                executa(&Tfrm_fornecedor::btnPesquisarClick);
            else
                executa(&Tfrm_fornecedor::btnVisualizarClick);
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}

QString Tfrm_fornecedor::mesEscolhido() const
{
    return cmbMes->currentIndex() >= 0 ? cmbMes->currentText() : QString();
}

void Tfrm_fornecedor::btnPesquisarClick()
{
    if (!m_dm)
        return;
    grdFornecedores->ConfirmaEdicao();
    m_dm->pesquisar(edtCodigo->text(), edtNome->text(), edtDocumento->text());
}

void Tfrm_fornecedor::BtnOkClick()
{
    if (!m_dm)
        return;
    grdFornecedores->ConfirmaEdicao();
    m_dm->salvar();
}

void Tfrm_fornecedor::btnVisualizarClick()
{
    if (!m_dm)
        return;
    grdRemessa->ConfirmaEdicao();
    Tfrm_fornecedor_::Aguarde aguarde(btnVisualizar, QStringLiteral("Aguarde...."), QStringLiteral("Visualizar"));
    m_dm->VisualizaCadBasico(edtCodigoRem->text(), edtNomeRem->text(), edtDocumentoRem->text(), mesEscolhido(),
                             spnSequencia->value());
}

void Tfrm_fornecedor::btnGerarSequenciaClick()
{
    if (!m_dm)
        return;
    grdRemessa->ConfirmaEdicao();
    Tfrm_fornecedor_::Aguarde aguarde(btnGerarSequencia, QStringLiteral("Aguarde importando do VESKO...."),
                                      QStringLiteral("Gerar Próxima Sequência"));
    m_dm->Importa_Servidores_VESKO();
    btnGerarSequencia->setText(QStringLiteral("Aguarde...."));
    QCoreApplication::processEvents();
    m_dm->VisualizaCadBasico(edtCodigoRem->text(), edtNomeRem->text(), edtDocumentoRem->text(), QStringLiteral("99"),
                             spnSequencia->value());
}

void Tfrm_fornecedor::BtnOkRemessaClick()
{
    if (!m_dm)
        return;
    grdRemessa->ConfirmaEdicao();
    m_dm->salvarRemessa();
}

void Tfrm_fornecedor::Sair()
{
    // What was not written is dropped with the window.
    grdFornecedores->DescartaEdicao();
    grdRemessa->DescartaEdicao();
    FechaJanela(this);
}
