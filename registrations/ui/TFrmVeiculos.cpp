#include "registrations/ui/TFrmVeiculos.h"
#include "registrations/ui/AcaoJanela.h"

#include "core/ui/TAplicacao.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TField.h"
#include "registrations/TdmVeiculos.h"
#include "registrations/ui/TGradeCadastro.h"
#include "registrations/ui/TModeloGradeCadastro.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QVBoxLayout>

namespace TFrmVeiculos_ {

TColunaGrade coluna(const char* campo, const char* titulo, bool editavel = false, int largura = 0)
{
    TColunaGrade c;
    c.Campo = QLatin1String(campo);
    c.Titulo = QString::fromUtf8(titulo);
    c.Editavel = editavel;
    c.Largura = largura;
    return c;
}

std::vector<TColunaGrade> colunasVeiculos()
{
    TColunaGrade codtce = coluna("CODTCE", "Código TCE", true, 110);
    codtce.DefineTexto = &TdmVeiculos::cdsVeiculosCODTCESetText;
    return {coluna("PLACA", "Placa", false, 90),
            coluna("MODELO", "Modelo", false, 300),
            coluna("ANO", "Ano", false, 60),
            coluna("DTCADASTRO", "Data de Cadastro", false, 150),
            codtce,
            coluna("DTENVIO_TCE", "Data Envio TCE", true, 150)};
}

std::vector<TColunaGrade> colunasCentroCusto()
{
    TColunaGrade tipo = coluna("TIPO_BAIXA", "Tipo da Baixa", true, 110);
    tipo.Tipo = TColunaGrade::TTipo::Lista;
    tipo.Itens = TdmVeiculos::TiposBaixa();
    // The label is shown while choosing; the field keeps its code.
    tipo.TamanhoMaximo = 60;
    tipo.DefineTexto = [](TField& campo, const QString& texto) {
        const QString codigo = TdmVeiculos::CodigoTipoBaixa(texto);
        if (codigo.trimmed().isEmpty())
            campo.Clear();
        else
            campo.setAsString(codigo);
    };
    return {coluna("CODCCUSTO", "Cód. Centro Custo", false, 110),
            coluna("PODER", "Poder", false, 50),
            coluna("ORGAO", "Órgão", false, 50),
            coluna("UNIDADE", "Unidade", false, 60),
            coluna("CODLO_TCE", "Unidade TCE", true, 100),
            coluna("DT_INSERIR", "Data de Inserção", false, 110),
            coluna("DTENVIO_TCE", "Data Envio TCE", true, 110),
            coluna("DTBAIXA", "Data da Baixa", true, 100),
            tipo,
            coluna("DESCR_BAIXA", "Descrição da Baixa", true, 260)};
}

QLineEdit* edit(const char* nome, QWidget* parent, int tamanho)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(nome));
    if (tamanho > 0)
        e->setMaxLength(tamanho);
    return e;
}

QPushButton* botao(const char* nome, const QString& texto, QWidget* parent)
{
    auto* b = new QPushButton(texto, parent);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
}

void campo(QGridLayout* g, int col, const char* titulo, QWidget* controle)
{
    auto* l = new QLabel(QString::fromUtf8(titulo), controle->parentWidget());
    l->setBuddy(controle);
    g->addWidget(l, 0, col);
    g->addWidget(controle, 1, col);
}

bool abortado(const std::exception_ptr& e)
{
    try {
        std::rethrow_exception(e);
    } catch (const EAbort&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace TFrmVeiculos_

TFrmVeiculos::TFrmVeiculos(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("FrmVeiculos"));
    setWindowTitle(QStringLiteral("Veículos"));
    montaTela();
}

TFrmVeiculos::~TFrmVeiculos()
{
    liberaModulo();
}

void TFrmVeiculos::montaTela()
{
    using namespace TFrmVeiculos_;
    auto* filtros = new QWidget(this);
    auto* g = new QGridLayout(filtros);
    edtPlaca = edit("edtPlaca", filtros, 9);
    edtModelo = edit("edtModelo", filtros, 9);
    edtCodigoTCE = edit("edtCodigoTCE", filtros, 9);
    edtDataCadastro = edit("edtDataCadastro", filtros, 0);
    edtDataCadastro->setInputMask(QStringLiteral("99/99/9999;_"));
    edtAno = edit("edtAno", filtros, 4);
    edtAno->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtAno));
    campo(g, 0, "Placa", edtPlaca);
    campo(g, 1, "Modelo", edtModelo);
    campo(g, 2, "Código TCE", edtCodigoTCE);
    campo(g, 3, "Data de Cadastro", edtDataCadastro);
    campo(g, 4, "Ano", edtAno);
    btnPesquisar = botao("btnPesquisar", QStringLiteral("Pesquisar"), filtros);
    btnImportar = botao("btnImportar", QStringLiteral("Importar do Exerc. Ant."), filtros);
    g->addWidget(btnPesquisar, 1, 5);
    g->addWidget(btnImportar, 1, 6);
    g->setColumnStretch(7, 1);
    for (QLineEdit* e : {edtPlaca, edtModelo, edtCodigoTCE, edtDataCadastro, edtAno})
        e->installEventFilter(this);

    grdVeiculo = new TGradeCadastro(this);
    grdVeiculo->setObjectName(QStringLiteral("grdVeiculo"));
    grdVeiculo->DefineColunas(colunasVeiculos());
    lblCentroCusto = new QLabel(QStringLiteral("Centros de Custo ligados ao Veículo"), this);
    lblCentroCusto->setObjectName(QStringLiteral("lblCentroCusto"));
    QFont negrito = lblCentroCusto->font();
    negrito.setBold(true);
    lblCentroCusto->setFont(negrito);
    grdCentroCusto = new TGradeCadastro(this);
    grdCentroCusto->setObjectName(QStringLiteral("grdCentroCusto"));
    grdCentroCusto->DefineColunas(colunasCentroCusto());
    // The write-off check has already warned: its aborted post says nothing more.
    QObject::disconnect(grdCentroCusto->Modelo(), &TModeloGradeCadastro::edicaoRecusada, grdCentroCusto, nullptr);
    connect(grdCentroCusto->Modelo(), &TModeloGradeCadastro::edicaoRecusada, this, [this] {
        const std::exception_ptr erro = grdCentroCusto->Modelo()->UltimoErro();
        if (!erro || TFrmVeiculos_::abortado(erro))
            return;
        QMetaObject::invokeMethod(
            this, [this, erro] { TAplicacao::TrataExcecao(this, erro); }, Qt::QueuedConnection);
    });
    connect(grdCentroCusto->Modelo(), &QAbstractItemModel::modelReset, this, [this] { grdCentroCustoColEnter(); });
    connect(grdCentroCusto->Modelo(), &QAbstractItemModel::rowsInserted, this, [this] { grdCentroCustoColEnter(); });
    connect(grdCentroCusto->Modelo(), &QAbstractItemModel::rowsRemoved, this, [this] { grdCentroCustoColEnter(); });

    BtnOk = botao("BtnOk", QStringLiteral("&Salvar"), this);
    BtnCancel = botao("BtnCancel", QStringLiteral("Cancela&r"), this);
    BtnSair = botao("BtnSair", QStringLiteral("Sair (Esc)"), this);
    BtnSair->setShortcut(QKeySequence(Qt::Key_Escape));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(TGradeCadastro::Legenda(this));
    botoes->addStretch(1);
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancel);
    botoes->addWidget(BtnSair);

    auto* v = new QVBoxLayout(this);
    v->addWidget(filtros);
    v->addWidget(grdVeiculo, 3);
    v->addWidget(lblCentroCusto);
    v->addWidget(grdCentroCusto, 2);
    v->addLayout(botoes);
    resize(1100, 650);

    liga(btnPesquisar, &TFrmVeiculos::btnPesquisarClick);
    liga(btnImportar, &TFrmVeiculos::btnImportarClick);
    liga(BtnOk, &TFrmVeiculos::BtnOkClick);
    liga(BtnCancel, &TFrmVeiculos::BtnCancelClick);
    connect(BtnSair, &QPushButton::clicked, this, [this] { fecha(); });
}

void TFrmVeiculos::liga(QAbstractButton* b, void (TFrmVeiculos::*acao)())
{
    connect(b, &QAbstractButton::clicked, this, [this, acao] { executa(acao); });
}

void TFrmVeiculos::executa(void (TFrmVeiculos::*acao)())
{
    ExecutaAcao(this, acao);
}

void TFrmVeiculos::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!event->spontaneous() && !m_dm)
        executa(&TFrmVeiculos::FormShow);
}

void TFrmVeiculos::FormShow()
{
    m_dm = std::make_unique<TdmVeiculos>();
    grdVeiculo->DefineDataSet(&m_dm->cdsVeiculos);
    grdCentroCusto->DefineDataSet(&m_dm->cdsCentroCusto);
    m_dm->iniciaForm();
    grdCentroCustoColEnter();
}

void TFrmVeiculos::grdCentroCustoColEnter()
{
    const bool semLigacao = !m_dm || !m_dm->cdsCentroCusto.Active() || m_dm->cdsCentroCusto.IsEmpty();
    grdCentroCusto->setEditTriggers(semLigacao ? QAbstractItemView::NoEditTriggers
                                               : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                                     | QAbstractItemView::AnyKeyPressed
                                                     | QAbstractItemView::SelectedClicked);
}

void TFrmVeiculos::btnPesquisarClick()
{
    if (!m_dm)
        return;
    grdVeiculo->ConfirmaEdicao();
    grdCentroCusto->ConfirmaEdicao();
    QString data = edtDataCadastro->displayText();
    data.replace(QLatin1Char('_'), QLatin1Char(' '));
    m_dm->pesquisar(edtPlaca->text(), edtModelo->text(), edtCodigoTCE->text(), data, edtAno->text());
}

void TFrmVeiculos::btnImportarClick()
{
    if (!m_dm)
        return;
    grdVeiculo->ConfirmaEdicao();
    grdCentroCusto->ConfirmaEdicao();
    m_dm->importar();
}

void TFrmVeiculos::BtnOkClick()
{
    if (!m_dm)
        return;
    grdVeiculo->ConfirmaEdicao();
    grdCentroCusto->ConfirmaEdicao();
    m_dm->salvar();
}

void TFrmVeiculos::BtnCancelClick()
{
    if (!m_dm)
        return;
    grdVeiculo->DescartaEdicao();
    grdCentroCusto->DescartaEdicao();
    m_dm->cancelar();
}

bool TFrmVeiculos::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            && (watched == edtPlaca || watched == edtModelo || watched == edtCodigoTCE || watched == edtDataCadastro
                || watched == edtAno)) {
            executa(&TFrmVeiculos::btnPesquisarClick);
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}

void TFrmVeiculos::closeEvent(QCloseEvent* event)
{
    TForm::closeEvent(event);
    if (event->isAccepted())
        liberaModulo();
}

void TFrmVeiculos::liberaModulo()
{
    if (grdVeiculo)
        grdVeiculo->DefineDataSet(nullptr);
    if (grdCentroCusto)
        grdCentroCusto->DefineDataSet(nullptr);
    m_dm.reset();
}

void TFrmVeiculos::fecha()
{
    FechaJanela(this);
}
