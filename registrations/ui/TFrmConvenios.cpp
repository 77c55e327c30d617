#include "registrations/ui/TFrmConvenios.h"
#include "registrations/ui/AcaoJanela.h"

#include "controls/ui/TEvDateEdit.h"
#include "core/ui/TAplicacao.h"
#include "core/TDM.h"
#include "core/ui/Tfrmpesquisa.h"
#include "platform/dataset/TField.h"
#include "platform/ui/IDialogService.h"
#include "registrations/TdmConvenios.h"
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
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace TFrmConvenios_ {

TColunaGrade coluna(const char* campo, const char* titulo, bool editavel = false, int largura = 0)
{
    TColunaGrade c;
    c.Campo = QLatin1String(campo);
    c.Titulo = QString::fromUtf8(titulo);
    c.Editavel = editavel;
    c.Largura = largura;
    return c;
}

QLineEdit* edicao(const char* nome, int tamanho, bool digitos, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(nome));
    if (tamanho > 0)
        e->setMaxLength(tamanho);
    if (digitos)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

QLabel* titulo(const QString& texto, QWidget* parent)
{
    auto* l = new QLabel(texto, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

void atencao(const QString& texto, const QString& tituloCaixa, QWidget* pai)
{
    DialogService().MessageBox(texto, tituloCaixa, MessageBoxIcon::Warning, MessageBoxButtons::OK,
                               MessageBoxDefault::Button1, pai);
}

// The currency edit's text: "1.234,56", "1234.56" or "1234,56".
Decimal valorDe(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    return Decimal::parse(t).value_or(Decimal());
}

bool escolhePadrao(QWidget* pai, const QString& sql, QString& convenio)
{
    Tfrmpesquisa janela(pai, &DM->Conexao);
    janela.TABELA = QStringLiteral("CADCONV");
    janela.CAMPO = QStringLiteral("CONVENIO");
    janela.Tag = 8;
    janela.query1.setSQL(sql);
    if (janela.exec() != QDialog::Accepted || !janela.query1.Active() || janela.query1.IsEmpty())
        return false;
    convenio = janela.query1.FieldByName(QStringLiteral("CONVENIO")).AsString().trimmed();
    return true;
}

} // namespace TFrmConvenios_

TFrmConvenios::TFrmConvenios(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("FrmConvenios"));
    setWindowTitle(QStringLiteral("Convênios"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tsConvenios = montaConvenios();
    tsPrevisao = montaPrevisao();
    PageControl1->addTab(tsConvenios, QStringLiteral("Dados dos Convênios"));
    PageControl1->addTab(tsPrevisao, QStringLiteral("Previsão de Receita de Convênios (Arquivo CONV 30-31)"));

    BtnOk = new QPushButton(QStringLiteral("&Salvar"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnCancel = new QPushButton(QStringLiteral("Cancela&r"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnSair = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton* b : {BtnOk, BtnCancel, BtnSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(botoes);
    resize(1000, 640);

    liga(BtnOk, &TFrmConvenios::BtnOkClick);
    liga(BtnCancel, &TFrmConvenios::BtnCancelClick);
    liga(BtnSair, &TFrmConvenios::BtnSairClick);
    EscolheConvenio = &TFrmConvenios_::escolhePadrao;
}

TFrmConvenios::~TFrmConvenios()
{
    liberaModulo();
}

QWidget* TFrmConvenios::montaConvenios()
{
    using namespace TFrmConvenios_;
    auto* pagina = new QWidget(PageControl1);
    pagina->setObjectName(QStringLiteral("tsConvenios"));
    auto* filtros = new QGroupBox(pagina);
    auto* g = new QGridLayout(filtros);
    edtCodigo = edicao("edtCodigo", 0, true, filtros);
    edtNroKWIM = edicao("edtNroKWIM", 12, false, filtros);
    edtNroTCE = edicao("edtNroTCE", 30, false, filtros);
    edtAno = edicao("edtAno", 8, true, filtros);
    edtNome = edicao("edtNome", 8, false, filtros);
    edtDtAssi = new TEvDateEdit(filtros);
    edtDtAssi->setObjectName(QStringLiteral("edtDtAssi"));
    edtDtEnvio = new TEvDateEdit(filtros);
    edtDtEnvio->setObjectName(QStringLiteral("edtDtEnvio"));
    const std::pair<const char*, QWidget*> campos[] = {
        {"Código", edtCodigo},          {"Nro. Conv KWIM", edtNroKWIM},
        {"Nro. Conv TCE", edtNroTCE},   {"Ano", edtAno},
        {"Nome", edtNome},              {"Data de Assinatura", edtDtAssi},
        {"Data de Envio TCE", edtDtEnvio}};
    int col = 0;
    for (const auto& [texto, controle] : campos) {
        auto* l = new QLabel(QString::fromUtf8(texto), filtros);
        l->setBuddy(controle);
        g->addWidget(l, 0, col);
        g->addWidget(controle, 1, col++);
        controle->installEventFilter(this);
    }
    btnPesquisar = new QPushButton(QStringLiteral("Pesquisar"), filtros);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnPesquisar->setAutoDefault(false);
    g->addWidget(btnPesquisar, 1, col);

    grdConvenio = new TGradeCadastro(pagina);
    grdConvenio->setObjectName(QStringLiteral("grdConvenio"));
    TColunaGrade numeroTce = coluna("NUMCONV_PADRAOTCE", "Nro. Convênio TCE", true);
    numeroTce.TamanhoMaximo = 30;
    grdConvenio->DefineColunas({coluna("CONVENIO", "Código"), coluna("NUMCONV", "Nro. Convênio KWIM"), numeroTce,
                                coluna("ANO", "Ano"), coluna("NOME", "Nome", false, 300), coluna("DTASSI", "Data de Assinatura"),
                                coluna("DTENVIO_TCE", "Data de Envio TCE", true)});
    grdAditivo = new TGradeCadastro(pagina);
    grdAditivo->setObjectName(QStringLiteral("grdAditivo"));
    grdAditivo->DefineColunas({coluna("CONVENIO", "Cód. Convênio"), coluna("TERMO", "Termo", false, 90),
                               coluna("DTLAN", "Data de Assinatura"), coluna("DTENVIO_TCE", "Data de Envio TCE", true)});

    auto* v = new QVBoxLayout(pagina);
    v->addWidget(filtros);
    v->addWidget(grdConvenio, 3);
    v->addWidget(titulo(QStringLiteral("   Aditivos do Convênio"), pagina));
    v->addWidget(grdAditivo, 2);
    v->addWidget(TGradeCadastro::Legenda(pagina));
    liga(btnPesquisar, &TFrmConvenios::btnPesquisarClick);
    return pagina;
}

QWidget* TFrmConvenios::montaPrevisao()
{
    using namespace TFrmConvenios_;
    auto* pagina = new QWidget(PageControl1);
    pagina->setObjectName(QStringLiteral("tsPrevisao"));
    grdRecorc = new TGradeCadastro(pagina);
    grdRecorc->setObjectName(QStringLiteral("grdRecorc"));
    grdRecorc->DefineColunas({coluna("EMPRESA", "Entidade"), coluna("FICHA", "Ficha"),
                              coluna("NATUREZARECEITA", "Cód. Receita"), coluna("CODFONTRECURSOS", "Fonte de Recursos"),
                              coluna("VLPREVISAO", "Valor Previsão")});
    grdRecorc->DefineZebrado(true);
    grdRecorcConvenio = new TGradeCadastro(pagina);
    grdRecorcConvenio->setObjectName(QStringLiteral("grdRecorcConvenio"));
    grdRecorcConvenio->DefineColunas({coluna("FICHA", "Ficha"), coluna("CONVENIO", "Convênio"),
                                      coluna("VALORPREV", "Valor Da Prev. da Rec. do Conv.")});
    grdRecorcConvenio->DefineZebrado(true);

    auto* painel = new QGroupBox(pagina);
    painel->setObjectName(QStringLiteral("pnlConvenio"));
    auto* g = new QGridLayout(painel);
    edtCodConvenio = edicao("edtCodConvenio", 0, true, painel);
    edtCodConvenio->installEventFilter(this);
    btnPesqConvenio = new QToolButton(painel);
    btnPesqConvenio->setObjectName(QStringLiteral("btnPesqConvenio"));
    btnPesqConvenio->setText(QStringLiteral("..."));
    edtValorPrev = new QLineEdit(QStringLiteral("0,00"), painel);
    edtValorPrev->setObjectName(QStringLiteral("edtValorPrev"));
    edtValorPrev->setAlignment(Qt::AlignRight);
    edtValorPrev->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9.]*(,[0-9]{0,2})?")), edtValorPrev));
    btnAdicionar = new QPushButton(QStringLiteral("Adicionar"), painel);
    btnAdicionar->setObjectName(QStringLiteral("btnAdicionar"));
    btnRemover = new QPushButton(QStringLiteral("Remover"), painel);
    btnRemover->setObjectName(QStringLiteral("btnRemover"));
    for (QPushButton* b : {btnAdicionar, btnRemover})
        b->setAutoDefault(false);
    g->addWidget(new QLabel(QStringLiteral("Cód. Convênio"), painel), 0, 0);
    g->addWidget(edtCodConvenio, 1, 0);
    g->addWidget(btnPesqConvenio, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Valor da Previsão da Receita do Convênio"), painel), 0, 2);
    g->addWidget(edtValorPrev, 1, 2);
    g->addWidget(btnAdicionar, 1, 3);
    g->addWidget(btnRemover, 1, 4);
    g->setColumnStretch(5, 1);

    auto* v = new QVBoxLayout(pagina);
    v->addWidget(titulo(QStringLiteral("  Fichas Previstas no Orçamento"), pagina));
    v->addWidget(grdRecorc, 3);
    v->addWidget(painel);
    v->addWidget(grdRecorcConvenio, 2);
    liga(btnPesqConvenio, &TFrmConvenios::btnPesqConvenioClick);
    liga(btnAdicionar, &TFrmConvenios::btnAdicionarClick);
    liga(btnRemover, &TFrmConvenios::btnRemoverClick);
    return pagina;
}

bool TFrmConvenios::PrevisaoVisivel() const
{
    return PageControl1->isTabVisible(PageControl1->indexOf(tsPrevisao));
}

void TFrmConvenios::liga(QAbstractButton* botao, void (TFrmConvenios::*acao)())
{
    connect(botao, &QAbstractButton::clicked, this, [this, acao] { executa(acao); });
}

void TFrmConvenios::executa(void (TFrmConvenios::*acao)())
{
    ExecutaAcao(this, acao);
}

void TFrmConvenios::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!event->spontaneous() && !m_dm)
        executa(&TFrmConvenios::FormShow);
}

void TFrmConvenios::FormShow()
{
    m_dm = std::make_unique<TdmConvenios>();
    grdConvenio->DefineDataSet(&m_dm->cdsConvenio);
    grdAditivo->DefineDataSet(&m_dm->cdsAditivo);
    grdRecorc->DefineDataSet(&m_dm->cdsRecorc);
    grdRecorcConvenio->DefineDataSet(&m_dm->cdsRecorcConvenio);
    PageControl1->setCurrentWidget(tsConvenios);
    m_dm->iniciaForm();
    PageControl1->setTabVisible(PageControl1->indexOf(tsPrevisao), m_dm->Exercicio() > 2018);
}

void TFrmConvenios::closeEvent(QCloseEvent* event)
{
    TForm::closeEvent(event);
    if (event->isAccepted())
        liberaModulo();
}

void TFrmConvenios::liberaModulo()
{
    for (TGradeCadastro* g : {grdConvenio, grdAditivo, grdRecorc, grdRecorcConvenio})
        if (g)
            g->DefineDataSet(nullptr);
    m_dm.reset();
}

void TFrmConvenios::keyPressEvent(QKeyEvent* event)
{
    if (EscSozinho(event)) {
        BtnSair->click();
        return;
    }
    TForm::keyPressEvent(event);
}

bool TFrmConvenios::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && watched == edtCodConvenio) {
        if (SaindoDeVerdade(event))
            executa(&TFrmConvenios::edtCodConvenioExit);
        return TForm::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress && watched != edtCodConvenio) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            executa(&TFrmConvenios::btnPesquisarClick);
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}

void TFrmConvenios::confirmaEdicoes()
{
    for (TGradeCadastro* g : {grdConvenio, grdAditivo, grdRecorcConvenio})
        g->ConfirmaEdicao();
}

void TFrmConvenios::btnPesquisarClick()
{
    if (!m_dm)
        return;
    grdConvenio->ConfirmaEdicao();
    m_dm->pesquisar(edtCodigo->text(), edtNroKWIM->text(), edtNroTCE->text(), edtAno->text(), edtNome->text(),
                    edtDtAssi->DateText(), edtDtEnvio->DateText());
}

void TFrmConvenios::edtCodConvenioExit()
{
    if (!m_dm)
        return;
    if (m_dm->cdsRecorc.IsEmpty()) {
        edtCodConvenio->clear();
        return;
    }
    if (edtCodConvenio->text().trimmed().isEmpty())
        return;
    if (!m_dm->ConvenioDaFicha(edtCodConvenio->text())) {
        TFrmConvenios_::atencao(QStringLiteral("Convênio inexistente para a entidade da ficha selecionada!"),
                                QStringLiteral("Atenção"), this);
        edtCodConvenio->clear();
    }
}

void TFrmConvenios::btnPesqConvenioClick()
{
    if (!m_dm)
        return;
    QString codigo;
    if (EscolheConvenio && EscolheConvenio(this, m_dm->SqlPesquisaConvenio(), codigo))
        edtCodConvenio->setText(codigo);
    edtCodConvenio->setFocus();
}

void TFrmConvenios::btnAdicionarClick()
{
    using namespace TFrmConvenios_;
    if (!m_dm || m_dm->cdsRecorc.IsEmpty())
        return;
    if (edtCodConvenio->text().trimmed().isEmpty()) {
        atencao(QStringLiteral("Informe o Convênio!"), QStringLiteral("Atenção!"), this);
        edtCodConvenio->setFocus();
        return;
    }
    const Decimal valor = valorDe(edtValorPrev->text());
    if (valor.sign() <= 0) {
        atencao(QStringLiteral("Valor da Previsão da Receita do Convênio deve ser maior que zero!"),
                QStringLiteral("Atenção!"), this);
        edtValorPrev->setFocus();
        return;
    }
    m_dm->adicionaConvenio(edtCodConvenio->text(), valor);
}

void TFrmConvenios::btnRemoverClick()
{
    if (m_dm)
        m_dm->removeConvenio();
}

void TFrmConvenios::BtnOkClick()
{
    if (!m_dm)
        return;
    confirmaEdicoes();
    m_dm->salvar();
}

void TFrmConvenios::BtnCancelClick()
{
    if (!m_dm)
        return;
    for (TGradeCadastro* g : {grdConvenio, grdAditivo, grdRecorcConvenio})
        g->DescartaEdicao();
    m_dm->cancelar();
}

void TFrmConvenios::BtnSairClick()
{
    FechaJanela(this);
}
