#include "registrations/ui/TFrmPrevisao.h"
#include "registrations/ui/AcaoJanela.h"

#include "controls/ui/TDBEdit.h"
#include "controls/TDataSource.h"
#include "core/ui/FuncoesControles.h"
#include "core/ui/TAplicacao.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TDataLink.h"
#include "registrations/TdmPrevisao.h"
#include "registrations/ui/TGradeCadastro.h"
#include "registrations/ui/Tfrmlocalizafichades.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace TFrmPrevisao_ {

TColunaGrade coluna(const char* campo, const char* titulo)
{
    TColunaGrade c;
    c.Campo = QLatin1String(campo);
    c.Titulo = QString::fromUtf8(titulo);
    return c;
}

bool escolhePadrao(QWidget* pai, QString& ficha)
{
    Tfrmlocalizafichades janela(pai);
    if (janela.exec() != QDialog::Accepted || !janela.Query1.Active() || janela.Query1.IsEmpty())
        return false;
    ficha = janela.Query1.FieldByName(QStringLiteral("Ficha")).AsString();
    return true;
}

} // namespace TFrmPrevisao_

// The process edit follows the current row (scroll or field change).
class TFrmPrevisao::TLigacao : public TDataLink {
public:
    explicit TLigacao(TFrmPrevisao& janela) : m_janela(janela) {}
    void dataSetChanged() override { m_janela.mostraProcesso(); }
    void scrolled(int) override { m_janela.mostraProcesso(); }
    void recordChanged(int) override { m_janela.mostraProcesso(); }
    void fieldChanged(TField&) override { m_janela.mostraProcesso(); }

private:
    TFrmPrevisao& m_janela;
};

TFrmPrevisao::TFrmPrevisao(QWidget* parent) : TForm(parent)
{
    using namespace TFrmPrevisao_;
    setObjectName(QStringLiteral("FrmPrevisao"));
    setWindowTitle(QStringLiteral("Previsão de Recursos Orçamentários"));
    m_fonte = new TDataSource(this);

    EdProcLic = new QLineEdit(this);
    EdProcLic->setObjectName(QStringLiteral("EdProcLic"));
    EdProcLic->setInputMask(QStringLiteral("999999/99;_"));
    DbFicha = new TDBEdit(this);
    DbFicha->setObjectName(QStringLiteral("DbFicha"));
    DbFicha->setDataField(QStringLiteral("FICHA"));
    btnconsulta = new QToolButton(this);
    btnconsulta->setObjectName(QStringLiteral("btnconsulta"));
    btnconsulta->setText(QStringLiteral("..."));
    btnconsulta->setToolTip(QStringLiteral("Consulta tabela de Fichas da Despesa"));
    // A speed button: Enter and the arrows go from edit to edit.
    btnconsulta->setFocusPolicy(Qt::NoFocus);
    DbValor = new TDBEdit(this);
    DbValor->setObjectName(QStringLiteral("DbValor"));
    DbValor->setDataField(QStringLiteral("VALOR"));
    DBNumLic = new TDBEdit(this);
    DBNumLic->setObjectName(QStringLiteral("DBNumLic"));
    DBNumLic->setDataField(QStringLiteral("NUMLIC"));
    DBNumLic->setReadOnly(true);
    for (TDBEdit* e : {DbFicha, DbValor, DBNumLic})
        e->setDataSource(m_fonte);

    DBGrid1 = new TGradeCadastro(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->DefineColunas({coluna("FICHA", "FICHA"), coluna("ELEMENTO", "ELEMENTO"), coluna("DESDOBRO", "DESDOBRO"),
                            coluna("BALCO_TCE", "BALCO_TCE"), coluna("VALOR", "VALOR"), coluna("NUMLIC", "NUMLIC"),
                            coluna("SUBDESDOBRO", "SUBDESDOBRO"), coluna("CODIGO", "CODIGO"),
                            coluna("PROCLIC", "PROCLIC")});

    btnIncluir = new QPushButton(QStringLiteral("Incluir"), this);
    btnIncluir->setObjectName(QStringLiteral("btnIncluir"));
    btnAlterar = new QPushButton(QStringLiteral("Alterar"), this);
    btnAlterar->setObjectName(QStringLiteral("btnAlterar"));
    btnExcluir = new QPushButton(QStringLiteral("Excluir"), this);
    btnExcluir->setObjectName(QStringLiteral("btnExcluir"));
    // Named as the state helpers know the buttons of the edit state.
    btnConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    btnConfirmar->setObjectName(QStringLiteral("BtnOk"));
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("BtnCancel"));

    auto* g = new QGridLayout;
    const std::pair<const char*, QWidget*> campos[] = {{"Licitação/Dispensa", EdProcLic},
                                                      {"Ficha", DbFicha},
                                                      {"Valor", DbValor},
                                                      {"Nro. Licitação", DBNumLic}};
    int col = 0;
    for (const auto& [texto, controle] : campos) {
        auto* l = new QLabel(QString::fromUtf8(texto), this);
        l->setBuddy(controle);
        g->addWidget(l, 0, col);
        g->addWidget(controle, 1, col++);
        if (controle == DbFicha)
            g->addWidget(btnconsulta, 1, col++);
    }
    g->setColumnStretch(col, 1);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {btnIncluir, btnAlterar, btnExcluir, btnConfirmar, btnFechar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    botoes->addStretch(1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addWidget(DBGrid1, 1);
    v->addLayout(botoes);
    resize(900, 560);

    for (QWidget* w : {static_cast<QWidget*>(EdProcLic), static_cast<QWidget*>(DbFicha), static_cast<QWidget*>(DbValor)})
        w->installEventFilter(this);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { executa(&TFrmPrevisao::btnAlterarClick); });
    liga(btnIncluir, &TFrmPrevisao::btnIncluirClick);
    liga(btnAlterar, &TFrmPrevisao::btnAlterarClick);
    liga(btnExcluir, &TFrmPrevisao::btnExcluirClick);
    liga(btnConfirmar, &TFrmPrevisao::btnConfirmarClick);
    liga(btnFechar, &TFrmPrevisao::btnFecharClick);
    liga(btnconsulta, &TFrmPrevisao::btnconsultaClick);
    EscolheFicha = &TFrmPrevisao_::escolhePadrao;
}

TFrmPrevisao::~TFrmPrevisao()
{
    liberaModulo();
}

void TFrmPrevisao::liga(QAbstractButton* botao, void (TFrmPrevisao::*acao)())
{
    connect(botao, &QAbstractButton::clicked, this, [this, acao] { executa(acao); });
}

void TFrmPrevisao::executa(void (TFrmPrevisao::*acao)())
{
    ExecutaAcao(this, acao);
}

void TFrmPrevisao::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!event->spontaneous() && !m_dm)
        executa(&TFrmPrevisao::FormShow);
}

void TFrmPrevisao::FormShow()
{
    m_dm = std::make_unique<TdmPrevisao>();
    m_fonte->setDataSet(&m_dm->CdsPrevisao);
    DBGrid1->DefineDataSet(&m_dm->CdsPrevisao);
    m_ligacao = std::make_unique<TLigacao>(*this);
    m_dm->CdsPrevisao.addLink(m_ligacao.get());
    estadoConsulta();
    m_dm->iniciaForm();
    mostraProcesso();
}

void TFrmPrevisao::estadoConsulta()
{
    m_editando = false;
    Desabilita_Campos(this);
    btnFechar->setEnabled(true);
    btnFechar->setText(QStringLiteral("Fechar"));
}

void TFrmPrevisao::estadoEdicao()
{
    m_editando = true;
    Habilita_Campos(this);
    DBNumLic->setReadOnly(true);
    btnFechar->setText(QStringLiteral("Cancelar"));
}

void TFrmPrevisao::mostraProcesso()
{
    // While the process is being typed the edit keeps what the user typed.
    if (!m_dm || EdProcLic->hasFocus())
        return;
    EdProcLic->setText(m_dm->pegaProclic());
}

QString TFrmPrevisao::TextoProcesso() const
{
    QString t = EdProcLic->displayText();
    t.replace(QLatin1Char('_'), QLatin1Char(' '));
    return t;
}

void TFrmPrevisao::btnIncluirClick()
{
    if (!m_dm)
        return;
    estadoEdicao();
    m_dm->incluir();
    EdProcLic->clear();
}

void TFrmPrevisao::btnAlterarClick()
{
    if (!m_dm || m_editando)
        return;
    const QString processo = m_dm->CdsPrevisao.IsEmpty()
                                 ? QString()
                                 : m_dm->CdsPrevisao.FieldByName(QStringLiteral("PROCLIC")).AsString();
    if (!m_dm->alterar())
        return;
    estadoEdicao();
    EdProcLic->setText(processo);
}

void TFrmPrevisao::btnExcluirClick()
{
    if (m_dm)
        m_dm->excluir();
}

void TFrmPrevisao::btnConfirmarClick()
{
    if (!m_dm)
        return;
    if (m_dm->salvar(TextoProcesso())) {
        estadoConsulta();
        mostraProcesso();
        return;
    }
    if (QWidget* w = findChild<QWidget*>(m_dm->ComponenteFocus); w && w->isEnabled() && w->isVisible())
        w->setFocus();
}

void TFrmPrevisao::btnFecharClick()
{
    if (!m_editando) {
        FechaJanela(this);
        return;
    }
    estadoConsulta();
    if (m_dm)
        m_dm->fechar();
    mostraProcesso();
}

void TFrmPrevisao::EdProcLicExit()
{
    if (!m_dm || !m_editando)
        return;
    EdProcLic->setText(m_dm->buscaNumlic(TextoProcesso()));
}

void TFrmPrevisao::DbFichaExit()
{
    if (m_dm && m_editando)
        m_dm->buscaElemDesdobro(DbFicha->text());
}

void TFrmPrevisao::btnconsultaClick()
{
    if (!m_dm || !m_editando)
        return;
    QString ficha;
    if (!EscolheFicha || !EscolheFicha(this, ficha))
        return;
    TClientDataSet& cds = m_dm->CdsPrevisao;
    cds.FieldByName(QStringLiteral("FICHA")).setAsString(ficha);
    m_dm->buscaElemDesdobro(ficha);
}

void TFrmPrevisao::closeEvent(QCloseEvent* event)
{
    TForm::closeEvent(event);
    if (event->isAccepted())
        liberaModulo();
}

void TFrmPrevisao::liberaModulo()
{
    if (m_dm && m_ligacao)
        m_dm->CdsPrevisao.removeLink(m_ligacao.get());
    if (DBGrid1)
        DBGrid1->DefineDataSet(nullptr);
    if (m_fonte)
        m_fonte->setDataSet(nullptr);
    m_dm.reset();
    m_ligacao.reset();
}

bool TFrmPrevisao::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && SaindoDeVerdade(event)) {
        if (watched == EdProcLic)
            executa(&TFrmPrevisao::EdProcLicExit);
        else if (watched == DbFicha)
            executa(&TFrmPrevisao::DbFichaExit);
    } else if (event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter || tecla->key() == Qt::Key_Down) {
            focusNextChild();
            return true;
        }
        if (tecla->key() == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}
