#include "registrations/ui/TFrmContratos.h"
#include "registrations/ui/AcaoJanela.h"

#include "controls/ui/TEvDateEdit.h"
#include "core/ui/TAplicacao.h"
#include "registrations/TdmContratos.h"
#include "registrations/ui/TGradeCadastro.h"

#include <QCloseEvent>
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
#include <QSplitter>
#include <QVBoxLayout>

namespace TFrmContratos_ {

QLabel* rotulo(const QString& texto, QWidget* controle, QWidget* parent)
{
    auto* l = new QLabel(texto, parent);
    l->setBuddy(controle);
    return l;
}

TColunaGrade coluna(const char* campo, const char* titulo, bool editavel = false, int tamanho = 0)
{
    TColunaGrade c;
    c.Campo = QLatin1String(campo);
    c.Titulo = QString::fromUtf8(titulo);
    c.Editavel = editavel;
    c.TamanhoMaximo = tamanho;
    return c;
}

// A blank text stores null (the module's rule).
TColunaGrade texto(const char* campo, const char* titulo, int tamanho)
{
    TColunaGrade c = coluna(campo, titulo, true, tamanho);
    c.DefineTexto = &TdmContratos::CampoTextoSetText;
    return c;
}

std::vector<TColunaGrade> colunasContrato()
{
    TColunaGrade anterior = texto("UNIDADE_TCE_ANT", "Unid. Gestora Anterior", 8);
    return {coluna("CODIGO", "Código"),
            texto("CONTRATONUM", "Nº Detalhado do Contrato", 30),
            coluna("DTASSI", "Data de Assinatura"),
            coluna("DTENVIO_TCE", "Data de Envio TCE", true),
            texto("CODLO_GESTOR", "Unidade Gestora", 8),
            anterior};
}

std::vector<TColunaGrade> colunasAditivo()
{
    TColunaGrade termo = coluna("TERMO", "Termo");
    termo.Largura = 90;
    return {coluna("CONTRATO", "Contrato"), termo, coluna("DTLAN", "Data do Aditivo"),
            coluna("DTENVIO_TCE", "Data de Envio TCE", true)};
}

} // namespace TFrmContratos_

TFrmContratos::TFrmContratos(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("FrmContratos"));
    setWindowTitle(QStringLiteral("Contratos"));
    montaTela();
}

TFrmContratos::~TFrmContratos()
{
    liberaModulo();
}

void TFrmContratos::montaTela()
{
    using namespace TFrmContratos_;
    auto* filtros = new QGroupBox(this);
    auto* g = new QGridLayout(filtros);
    edtCodContrato = new QLineEdit(filtros);
    edtCodContrato->setObjectName(QStringLiteral("edtCodContrato"));
    edtCodContrato->setInputMask(QStringLiteral("9999/99;_"));
    edtNroDetalhado = new QLineEdit(filtros);
    edtNroDetalhado->setObjectName(QStringLiteral("edtNroDetalhado"));
    edtNroDetalhado->setMaxLength(30);
    edtUnidGestora = new QLineEdit(filtros);
    edtUnidGestora->setObjectName(QStringLiteral("edtUnidGestora"));
    edtUnidGestora->setMaxLength(8);
    edtUnidGestora->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtUnidGestora));
    edtDataAssinatura = new TEvDateEdit(filtros);
    edtDataAssinatura->setObjectName(QStringLiteral("edtDataAssinatura"));
    edtDataEnvioTCE = new TEvDateEdit(filtros);
    edtDataEnvioTCE->setObjectName(QStringLiteral("edtDataEnvioTCE"));
    const std::pair<const char*, QWidget*> campos[] = {{"Código", edtCodContrato},
                                                       {"Nº Detalhado do Contrato", edtNroDetalhado},
                                                       {"Unidade Gestora", edtUnidGestora},
                                                       {"Data de Assinatura", edtDataAssinatura},
                                                       {"Data de Envio TCE", edtDataEnvioTCE}};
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
    g->addWidget(btnPesquisar, 1, col++);
    g->addWidget(btnimport, 1, col);

    grdContrato = new TGradeCadastro(this);
    grdContrato->setObjectName(QStringLiteral("grdContrato"));
    grdContrato->DefineColunas(colunasContrato());
    grdAditivo = new TGradeCadastro(this);
    grdAditivo->setObjectName(QStringLiteral("grdAditivo"));
    grdAditivo->DefineColunas(colunasAditivo());
    auto* grades = new QSplitter(Qt::Vertical, this);
    grades->addWidget(grdContrato);
    auto* aditivos = new QWidget(grades);
    auto* va = new QVBoxLayout(aditivos);
    va->setContentsMargins(0, 0, 0, 0);
    va->addWidget(rotulo(QStringLiteral("Aditivos do Contrato"), grdAditivo, aditivos));
    va->addWidget(grdAditivo, 1);
    grades->addWidget(aditivos);
    grades->setStretchFactor(0, 3);
    grades->setStretchFactor(1, 2);

    BtnOk = new QPushButton(QStringLiteral("&Salvar"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnCancel = new QPushButton(QStringLiteral("Cancela&r"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnSair = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    for (QPushButton* b : {btnPesquisar, btnimport, BtnOk, BtnCancel, BtnSair})
        b->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(TGradeCadastro::Legenda(this));
    botoes->addStretch(1);
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancel);
    botoes->addWidget(BtnSair);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filtros);
    layout->addWidget(grades, 1);
    layout->addLayout(botoes);
    resize(1000, 620);

    liga(btnPesquisar, &TFrmContratos::btnPesquisarClick);
    liga(btnimport, &TFrmContratos::btnimportClick);
    liga(BtnOk, &TFrmContratos::BtnOkClick);
    liga(BtnCancel, &TFrmContratos::BtnCancelClick);
    liga(BtnSair, &TFrmContratos::BtnSairClick);
}

void TFrmContratos::liga(QAbstractButton* botao, void (TFrmContratos::*acao)())
{
    connect(botao, &QAbstractButton::clicked, this, [this, acao] { executa(acao); });
}

void TFrmContratos::executa(void (TFrmContratos::*acao)())
{
    ExecutaAcao(this, acao);
}

void TFrmContratos::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!event->spontaneous() && !m_dm)
        executa(&TFrmContratos::FormShow);
}

void TFrmContratos::FormShow()
{
    m_dm = std::make_unique<TdmContratos>();
    grdContrato->DefineDataSet(&m_dm->cdsContratos);
    grdAditivo->DefineDataSet(&m_dm->cdsAditivos);
    // A program that died during a save left the entity lock off.
    m_dm->ReativaTriggerBloqueio();
    m_dm->iniciaForm();
    m_dm->LimpaBloqueioCompras();
}

void TFrmContratos::closeEvent(QCloseEvent* event)
{
    TForm::closeEvent(event);
    if (event->isAccepted())
        liberaModulo();
}

void TFrmContratos::liberaModulo()
{
    // The grids let go of the datasets before they go.
    if (grdContrato)
        grdContrato->DefineDataSet(nullptr);
    if (grdAditivo)
        grdAditivo->DefineDataSet(nullptr);
    m_dm.reset();
}

void TFrmContratos::keyPressEvent(QKeyEvent* event)
{
    if (EscSozinho(event)) {
        BtnSair->click();
        return;
    }
    TForm::keyPressEvent(event);
}

bool TFrmContratos::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == edtCodContrato && SaindoDeVerdade(event))
            executa(&TFrmContratos::edtCodContratoExit);
        return TForm::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
            && !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            executa(&TFrmContratos::edtCodContratoEnter);
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}

QString TFrmContratos::TextoCodigo() const
{
    QString t = edtCodContrato->displayText();
    t.replace(QLatin1Char('_'), QLatin1Char(' '));
    return t;
}

void TFrmContratos::edtCodContratoExit()
{
    const QString texto = TextoCodigo();
    if (texto.trimmed().isEmpty() || texto.trimmed() == QLatin1String("/"))
        return;
    // A number part without digits raises here and the edit keeps its text.
    edtCodContrato->setText(TdmContratos::NormalizaCodigo(texto));
}

void TFrmContratos::edtCodContratoEnter()
{
    edtCodContratoExit();
    btnPesquisarClick();
}

void TFrmContratos::confirmaEdicoes()
{
    grdContrato->ConfirmaEdicao();
    grdAditivo->ConfirmaEdicao();
}

void TFrmContratos::btnPesquisarClick()
{
    if (!m_dm)
        return;
    confirmaEdicoes();
    m_dm->pesquisar(TextoCodigo(), edtNroDetalhado->text(), edtDataEnvioTCE->DateText(),
                    edtDataAssinatura->DateText(), edtUnidGestora->text());
}

void TFrmContratos::btnimportClick()
{
    if (!m_dm)
        return;
    confirmaEdicoes();
    m_dm->importar(m_dm->cdsContratos, m_dm->cdsAditivos);
}

void TFrmContratos::BtnOkClick()
{
    if (!m_dm)
        return;
    confirmaEdicoes();
    m_dm->salvar();
}

void TFrmContratos::BtnCancelClick()
{
    if (!m_dm)
        return;
    grdContrato->DescartaEdicao();
    grdAditivo->DescartaEdicao();
    m_dm->cancelar();
}

void TFrmContratos::BtnSairClick()
{
    FechaJanela(this);
}
