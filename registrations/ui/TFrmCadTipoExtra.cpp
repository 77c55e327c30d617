#include "registrations/ui/TFrmCadTipoExtra.h"
#include "registrations/ui/AcaoJanela.h"

#include "core/FuncoesMensagens.h"
#include "core/ui/TAplicacao.h"
#include "core/TDM.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TFDConnection.h"
#include "platform/ui/IDialogService.h"
#include "registrations/TdmExtraConfig.h"
#include "registrations/ui/TFrmLocSubTipo.h"
#include "registrations/ui/TGradeCadastro.h"
#include "registrations/GravacaoCadastro.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace TFrmCadTipoExtra_ {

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

QLineEdit* edit(const char* nome, QWidget* parent, int maximo = 0)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(nome));
    if (maximo > 0)
        e->setMaxLength(maximo);
    return e;
}

void rotulo(QGridLayout* g, int linha, int col, const char* texto, QWidget* controle)
{
    auto* l = new QLabel(QString::fromUtf8(texto), controle->parentWidget());
    l->setBuddy(controle);
    g->addWidget(l, linha, col);
    g->addWidget(controle, linha + 1, col);
}

Variant texto(const QString& t) { return t.trimmed().isEmpty() ? Variant() : Variant(t.trimmed()); }

} // namespace TFrmCadTipoExtra_

QString TFrmCadTipoExtra::Regras(int ano)
{
    QStringList l{QStringLiteral("Regra para o campo SubTipo"),
                  QStringLiteral("Tipo 01: 0001 INSS, 0002 RPPS, 0003 IRRF, 0004 ISSQN; códigos próprios a partir "
                                 "de 0005 (desdobramento obrigatório)."),
                  QStringLiteral("Tipo 02: 0001 ARO."),
                  QStringLiteral("Tipo 03: 0001 a 0003 conforme a tabela de descrições; códigos próprios a partir "
                                 "de 0004, detalhando cada devedor."),
                  QStringLiteral("Tipo 04: 0001 a 0008 conforme a tabela de descrições; códigos próprios a partir "
                                 "de 011.")};
    if (ano > 2018)
        l << QStringLiteral("Tipo 05: detalhado por órgão.");
    l << QStringLiteral("Tipo 99: detalhado por lançamento.") << QString()
      << QStringLiteral("Regra para o campo Desdobramento do SubTipo")
      << QStringLiteral("O desdobramento só é permitido para o tipo 01 com os subtipos 0001 a 0004 e para o tipo 04 "
                        "com os subtipos 0001 e 0002; nos demais casos deve ficar vazio.");
    return l.join(QLatin1Char('\n'));
}

TFrmCadTipoExtra::TFrmCadTipoExtra(TdmExtraConfig& dm, const QString& ficha, bool vinculando, QWidget* parent)
    : TForm(parent), Ficha(ficha), Vinculando(vinculando), m_dm(dm)
{
    using namespace TFrmCadTipoExtra_;
    setObjectName(QStringLiteral("FrmCadTipoExtra"));
    setWindowTitle(QStringLiteral("Cadastro de Tipo, Sub Tipo e Desdobramento de Ficha Extra-Orçamentária"));

    grdSub = new TGradeCadastro(this);
    grdSub->setObjectName(QStringLiteral("grdSub"));
    grdSub->DefineColunas({coluna("CODIGO", "Código", 60), coluna("DT_INSERIR", "Data de Inserção", 110),
                           coluna("CODIGO_TCE", "Código TCE", 90), coluna("CODTIPO", "Tipo", 45),
                           coluna("CODSUBTIPO", "SubTipo", 60), coluna("CODDESDSUBTIPO", "Desdobram.", 80),
                           coluna("DESCR_SUBTIPO", "Descrição do SubTipo", 250),
                           coluna("DESCR_DESDOBRA", "Descrição do Desdobramento do SubTipo", 250)});
    grdSub->setSelectionBehavior(QAbstractItemView::SelectRows);
    memoRegras = new QPlainTextEdit(this);
    memoRegras->setObjectName(QStringLiteral("memoRegras"));
    memoRegras->setReadOnly(true);
    memoRegras->setPlainText(Regras(m_dm.camposTipoExtra.ano));
    memoRegras->setMaximumWidth(300);
    auto* topo = new QHBoxLayout;
    topo->addWidget(grdSub, 1);
    topo->addWidget(memoRegras);

    lblDica = new QLabel(this);
    lblDica->setObjectName(QStringLiteral("lblDica"));
    lblFicha = new QLabel(this);
    lblFicha->setObjectName(QStringLiteral("lblFicha"));

    pnlEdicao = new QWidget(this);
    pnlEdicao->setObjectName(QStringLiteral("pnlEdicao"));
    auto* g = new QGridLayout(pnlEdicao);
    CbTipo = new QComboBox(pnlEdicao);
    CbTipo->setObjectName(QStringLiteral("CbTipo"));
    CbTipo->addItems(TdmExtraConfig::TiposExtra(m_dm.camposTipoExtra.ano));
    CbTipo->setCurrentIndex(-1);
    SubTipo = edit("SubTipo", pnlEdicao, 4);
    SubTipo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), SubTipo));
    Desdobra = edit("Desdobra", pnlEdicao, 4);
    edtDescrSubTipo = edit("edtDescrSubTipo", pnlEdicao, 100);
    edtDescrDesdobra = edit("edtDescrDesdobra", pnlEdicao, 100);
    edtCodigoTCE = edit("edtCodigoTCE", pnlEdicao, 15);
    edtDataInserir = edit("edtDataInserir", pnlEdicao);
    edtDataInserir->setInputMask(QStringLiteral("99/99/9999;_"));
    rotulo(g, 0, 0, "Tipo", CbTipo);
    rotulo(g, 0, 1, "Sub Tipo", SubTipo);
    rotulo(g, 0, 2, "Desdobram.", Desdobra);
    rotulo(g, 0, 3, "Código TCE", edtCodigoTCE);
    rotulo(g, 0, 4, "Data de Inserção", edtDataInserir);
    lblDataInserir = qobject_cast<QLabel*>(g->itemAtPosition(0, 4)->widget());
    rotulo(g, 2, 0, "Descrição do SubTipo", edtDescrSubTipo);
    rotulo(g, 2, 2, "Descrição do Desdobramento", edtDescrDesdobra);
    g->addWidget(edtDescrSubTipo, 3, 0, 1, 2);
    g->addWidget(edtDescrDesdobra, 3, 2, 1, 3);
    for (QWidget* w : std::initializer_list<QWidget*>{CbTipo, SubTipo, Desdobra, edtDescrSubTipo, edtDescrDesdobra,
                                                       edtCodigoTCE, edtDataInserir})
        w->installEventFilter(this);

    btnAdicionarAlterar = botao("btnAdicionarAlterar", QStringLiteral("Adicionar/Alterar"), this);
    btnIncluir = botao("btnIncluir", QStringLiteral("Incluir"), this);
    btnAlterar = botao("btnAlterar", QStringLiteral("Alterar"), this);
    btnExcluir = botao("btnExcluir", QStringLiteral("Excluir"), this);
    btnConfirmar = botao("btnConfirmar", QStringLiteral("Confirmar"), this);
    btnLocalizar = botao("btnLocalizar", QStringLiteral("Localizar"), this);
    btnFechar = botao("btnFechar", QStringLiteral("Fecha&r"), this);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {btnAdicionarAlterar, btnIncluir, btnAlterar, btnExcluir, btnLocalizar})
        botoes->addWidget(b);
    botoes->addStretch(1);
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnFechar);

    auto* v = new QVBoxLayout(this);
    v->addLayout(topo, 1);
    v->addWidget(lblDica);
    v->addWidget(lblFicha);
    v->addWidget(pnlEdicao);
    v->addLayout(botoes);
    resize(1100, 620);

    const std::pair<QPushButton*, void (TFrmCadTipoExtra::*)()> acoes[] = {
        {btnAdicionarAlterar, &TFrmCadTipoExtra::AdicionarAlterarClick},
        {btnIncluir, &TFrmCadTipoExtra::IncluirClick},
        {btnAlterar, &TFrmCadTipoExtra::AlterarClick},
        {btnExcluir, &TFrmCadTipoExtra::ExcluirClick},
        {btnConfirmar, &TFrmCadTipoExtra::ConfirmarClick},
        {btnFechar, &TFrmCadTipoExtra::FecharClick},
        {btnLocalizar, &TFrmCadTipoExtra::LocalizarClick}};
    for (const auto& [b, acao] : acoes)
        connect(b, &QPushButton::clicked, this, [this, acao = acao] { executa(acao); });
    connect(grdSub, &QAbstractItemView::doubleClicked, this, [this] { executa(&TFrmCadTipoExtra::grdSubDblClick); });
    connect(CbTipo, &QComboBox::currentTextChanged, this, [this] {
        if (!m_carregando)
            executa(&TFrmCadTipoExtra::CbTipoChange);
    });
    connect(SubTipo, &QLineEdit::editingFinished, this, [this] { executa(&TFrmCadTipoExtra::SubTipoExit); });
    connect(Desdobra, &QLineEdit::editingFinished, this, [this] { executa(&TFrmCadTipoExtra::DesdobraExit); });
    connect(edtDescrSubTipo, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = edtDescrSubTipo->cursorPosition();
        edtDescrSubTipo->setText(t.toUpper());
        edtDescrSubTipo->setCursorPosition(pos);
    });

    if (Vinculando) {
        lblDica->setText(QStringLiteral("Clique 2 vezes na grade acima para vincular o código escolhido a ficha "
                                        "selecionada."));
        lblFicha->setText(QStringLiteral("Vinculando na FICHA: \"") + Ficha + QLatin1Char('"'));
    } else {
        lblDica->setText(QStringLiteral("Clique 2 vezes na grade acima para alterar o código escolhido."));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{btnIncluir, btnAlterar, btnExcluir, pnlEdicao, btnConfirmar})
        w->setVisible(!Vinculando);
    m_dm.FazSQL();
    grdSub->DefineDataSet(&m_dm.CdsSub);
    estadoNavegacao();
}

TFrmCadTipoExtra::~TFrmCadTipoExtra() { grdSub->DefineDataSet(nullptr); }

void TFrmCadTipoExtra::executa(void (TFrmCadTipoExtra::*acao)())
{
    ExecutaAcao(this, acao);
}

void TFrmCadTipoExtra::estadoNavegacao()
{
    m_edicao = false;
    pnlEdicao->setEnabled(false);
    btnConfirmar->setEnabled(false);
    for (QPushButton* b : {btnIncluir, btnAlterar, btnExcluir, btnLocalizar, btnAdicionarAlterar})
        b->setEnabled(true);
    btnFechar->setText(QStringLiteral("Fecha&r"));
    lblDataInserir->setVisible(false);
    edtDataInserir->setVisible(false);
}

void TFrmCadTipoExtra::estadoEdicao()
{
    m_edicao = true;
    pnlEdicao->setEnabled(true);
    btnConfirmar->setEnabled(true);
    for (QPushButton* b : {btnIncluir, btnAlterar, btnExcluir, btnLocalizar, btnAdicionarAlterar})
        b->setEnabled(false);
    btnFechar->setEnabled(true);
    btnFechar->setText(QStringLiteral("Cancela&r"));
}

void TFrmCadTipoExtra::mostraRegistro()
{
    const TClientDataSet& c = m_dm.CdsSub;
    m_carregando = true;
    SubTipo->setText(c.FieldByName(QStringLiteral("CODSUBTIPO")).AsString());
    Desdobra->setText(c.FieldByName(QStringLiteral("CODDESDSUBTIPO")).AsString());
    edtDescrSubTipo->setText(c.FieldByName(QStringLiteral("DESCR_SUBTIPO")).AsString());
    edtDescrDesdobra->setText(c.FieldByName(QStringLiteral("DESCR_DESDOBRA")).AsString());
    edtCodigoTCE->setText(c.FieldByName(QStringLiteral("CODIGO_TCE")).AsString());
    edtDataInserir->setText(c.FieldByName(QStringLiteral("DT_INSERIR")).AsDate().toString(QStringLiteral("dd/MM/yyyy")));
    m_carregando = false;
}

void TFrmCadTipoExtra::gravaEdicoes()
{
    using namespace TFrmCadTipoExtra_;
    TClientDataSet& c = m_dm.CdsSub;
    if (!::EmEdicao(c))
        c.Edit();
    c.FieldByName(QStringLiteral("CODSUBTIPO")).setValue(texto(SubTipo->text()));
    c.FieldByName(QStringLiteral("CODDESDSUBTIPO")).setValue(texto(Desdobra->text()));
    c.FieldByName(QStringLiteral("DESCR_SUBTIPO")).setValue(texto(edtDescrSubTipo->text().toUpper()));
    c.FieldByName(QStringLiteral("DESCR_DESDOBRA")).setValue(texto(edtDescrDesdobra->text()));
    c.FieldByName(QStringLiteral("CODIGO_TCE")).setValue(texto(edtCodigoTCE->text()));
    if (edtDataInserir->isVisible()) {
        const QDate d = QDate::fromString(edtDataInserir->text(), QStringLiteral("dd/MM/yyyy"));
        c.FieldByName(QStringLiteral("DT_INSERIR")).setValue(d.isValid() ? Variant(QDateTime(d, QTime())) : Variant());
    }
}

void TFrmCadTipoExtra::limpaEdicoes()
{
    m_carregando = true;
    for (QLineEdit* e : {SubTipo, Desdobra, edtDescrSubTipo, edtDescrDesdobra, edtCodigoTCE})
        e->clear();
    CbTipo->setCurrentIndex(-1);
    m_carregando = false;
}

void TFrmCadTipoExtra::AdicionarAlterarClick()
{
    const bool mostra = btnIncluir->isHidden();
    for (QWidget* w : std::initializer_list<QWidget*>{btnIncluir, btnAlterar, btnExcluir, pnlEdicao, btnConfirmar})
        w->setVisible(mostra);
}

void TFrmCadTipoExtra::IncluirClick()
{
    estadoEdicao();
    m_dm.incluir();
    limpaEdicoes();
    CbTipo->setFocus();
    CbTipo->setCurrentIndex(0); // shows its first entry and proposes its subtype
}

void TFrmCadTipoExtra::AlterarClick()
{
    if (!m_dm.CdsSub.Active() || m_dm.CdsSub.IsEmpty()) {
        DialogService().MessageBox(QStringLiteral("Não existem registros para alterar!!!"),
                                   QStringLiteral("Informação"), MessageBoxIcon::Information);
        return;
    }
    estadoEdicao();
    lblDataInserir->setVisible(true);
    edtDataInserir->setVisible(true);
    m_dm.alterarTipoExtra();
    const QString tipo = QStringLiteral("%1").arg(m_dm.CdsSub.FieldByName(QStringLiteral("CODTIPO")).AsInteger(), 2,
                                                  10, QLatin1Char('0'));
    m_carregando = true;
    CbTipo->setCurrentIndex(-1);
    for (int i = 0; i < CbTipo->count(); ++i)
        if (CbTipo->itemText(i).startsWith(tipo))
            CbTipo->setCurrentIndex(i);
    m_carregando = false;
    mostraRegistro();
    CbTipo->setFocus();
}

void TFrmCadTipoExtra::ExcluirClick()
{
    if (!m_dm.CdsSub.Active() || m_dm.CdsSub.IsEmpty()) {
        DialogService().MessageBox(QStringLiteral("Não existem registros para excluir!!!"),
                                   QStringLiteral("Informação"), MessageBoxIcon::Information);
        return;
    }
    if (DialogService().MessageBox(QStringLiteral("Deseja realmente Excluir o Registro?"), QStringLiteral("Atenção"),
                                   MessageBoxIcon::Question, MessageBoxButtons::YesNo, MessageBoxDefault::Button2)
        != IDYES)
        return;
    m_dm.excluirTipoExtra();
    TFDConnection& c = *m_dm.Conexao();
    if (m_dm.Erros > 0) {
        if (c.InTransaction())
            c.Rollback();
        // The refused deletion is undone here, or a later save would apply it.
        m_dm.CdsSub.CancelUpdates();
        Mostra_Mensagem(QStringLiteral("Erro ao Excluir o Regitro!!!"), mtError, {mbOK});
        return;
    }
    if (c.InTransaction())
        c.Commit();
    Mostra_Mensagem(QStringLiteral("Registro Excluído com Sucesso!!!"), mtInformation, {mbOK});
    estadoNavegacao();
}

void TFrmCadTipoExtra::CbTipoChange()
{
    if (!m_edicao)
        return;
    m_dm.mudaTipoExtra(CbTipo->currentText());
    m_carregando = true;
    SubTipo->setText(m_dm.CdsSub.FieldByName(QStringLiteral("CODSUBTIPO")).AsString());
    m_carregando = false;
}

void TFrmCadTipoExtra::SubTipoExit()
{
    if (!m_edicao || m_carregando)
        return;
    m_dm.CdsSub.FieldByName(QStringLiteral("CODSUBTIPO")).setValue(TFrmCadTipoExtra_::texto(SubTipo->text()));
    m_dm.verifica_SubTipoExtra(Desdobra->text(), CbTipo->currentText(), SubTipo->text());
    m_carregando = true;
    Desdobra->setText(m_dm.CdsSub.FieldByName(QStringLiteral("CODDESDSUBTIPO")).AsString());
    edtDescrSubTipo->setText(m_dm.CdsSub.FieldByName(QStringLiteral("DESCR_SUBTIPO")).AsString());
    m_carregando = false;
}

void TFrmCadTipoExtra::DesdobraExit()
{
    if (m_edicao && edtDescrDesdobra->text().trimmed().isEmpty())
        edtDescrDesdobra->setText(edtDescrSubTipo->text());
}

void TFrmCadTipoExtra::ConfirmarClick()
{
    if (!m_edicao)
        return;
    TdmExtraConfig::TCampos& campos = m_dm.camposTipoExtra;
    campos.desdobra = Desdobra->text();
    campos.tipo = CbTipo->currentText();
    campos.subtipo = SubTipo->text();
    campos.ficha_extra = Ficha;
    gravaEdicoes();
    if (!m_dm.validaCamposTipoExtra()) {
        DialogService().MessageBox(m_dm.MsgErro, QStringLiteral("Atenção"), MessageBoxIcon::Warning);
        if (auto* w = findChild<QWidget*>(m_dm.ComponenteFocus); w && w->isEnabled() && w->isVisible())
            w->setFocus();
        return;
    }
    m_dm.salvaTipoExtra();
    TFDConnection& c = *m_dm.Conexao();
    if (m_dm.Erros > 0) {
        if (c.InTransaction())
            c.Rollback();
        DialogService().MessageBox(QStringLiteral("Erro ao Gravar o Registro!"), QStringLiteral("Erro"),
                                   MessageBoxIcon::Error);
        return;
    }
    if (c.InTransaction())
        c.Commit();
    DialogService().MessageBox(QStringLiteral("Salvo com sucesso!"), QStringLiteral(" "), MessageBoxIcon::Information);
    m_dm.FazSQL();
    estadoNavegacao();
}

void TFrmCadTipoExtra::FecharClick()
{
    lblDataInserir->setVisible(false);
    edtDataInserir->setVisible(false);
    if (!m_edicao) {
        close();
        return;
    }
    estadoNavegacao();
    TClientDataSet& cds = m_dm.CdsSub;
    if (::EmEdicao(cds))
        cds.Cancel();
    // A change that was refused stays in the log: it goes with the cancel.
    cds.CancelUpdates();
    TFDConnection& c = *m_dm.Conexao();
    if (c.InTransaction())
        c.Rollback();
    limpaEdicoes();
}

void TFrmCadTipoExtra::LocalizarClick()
{
    TFrmLocSubTipo loc(m_dm, this);
    loc.ShowModal();
}

void TFrmCadTipoExtra::grdSubDblClick()
{
    if (!Vinculando) {
        AlterarClick();
        return;
    }
    const QString codigo =
        m_dm.CdsSub.Active() ? m_dm.CdsSub.FieldByName(QStringLiteral("CODIGO")).AsString().trimmed() : QString();
    if (codigo.isEmpty() || Ficha.trimmed().isEmpty()) {
        DialogService().MessageBox(QStringLiteral("É necessário escolher um código antes de gravar!") + Quebra_Linha()
                                       + QStringLiteral("Processo Cancelado!"),
                                   QStringLiteral("Atenção"), MessageBoxIcon::Warning);
        return;
    }
    if (!m_dm.gravaTipoExtra(Ficha))
        return;
    Mostra_Mensagem(QStringLiteral("Gravação na Ficha Extra \"") + Ficha + QStringLiteral("\" efetuada com Sucesso!"),
                    mtInformation, {mbOK});
    FecharClick();
}

bool TFrmCadTipoExtra::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        // The combo's own list takes the arrows while it is open.
        const bool combo = watched == CbTipo;
        if (k == Qt::Key_Return || k == Qt::Key_Enter || (!combo && k == Qt::Key_Down)) {
            focusNextChild();
            return true;
        }
        if (!combo && k == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut && watched == CbTipo && m_edicao && !m_carregando)
        executa(&TFrmCadTipoExtra::CbTipoChange);
    return TForm::eventFilter(watched, event);
}
