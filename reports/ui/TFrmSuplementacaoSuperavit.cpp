#include "reports/ui/TFrmSuplementacaoSuperavit.h"
#include "core/FuncoesBD.h"

#include "controls/ui/TEvDateEdit.h"
#include "core/TDM.h"
#include "core/ui/TFrmPesquisaEmpresa.h"
#include "core/ui/TfrmAguardeVista.h"
#include "core/ui/Tfrmpesquisa.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace TFrmSuplementacaoSuperavit_ {

QToolButton* lupa(const QString& dica, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setText(QStringLiteral("..."));
    b->setToolTip(dica);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLineEdit* edit(const char* nome, int tamanho, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(nome));
    e->setMaxLength(tamanho);
    return e;
}

QCheckBox* marca(const char* nome, const QString& texto, QWidget* parent)
{
    auto* c = new QCheckBox(texto, parent);
    c->setObjectName(QLatin1String(nome));
    c->setChecked(true);
    return c;
}

// Only the digits 0 to 9 and backspace reach these edits.
bool teclaRecusada(const QKeyEvent& k)
{
    if (k.key() == Qt::Key_Backspace || k.text().isEmpty())
        return false;
    const QChar c = k.text().at(0);
    return c.isPrint() && !(c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

} // namespace TFrmSuplementacaoSuperavit_

TFrmSuplementacaoSuperavit::TFrmSuplementacaoSuperavit(QWidget* parent) : TForm(parent)
{
    namespace L = TFrmSuplementacaoSuperavit_;
    setObjectName(QStringLiteral("FrmSuplementacaoSuperavit"));
    setWindowTitle(QStringLiteral("Análise de Suplementação"));

    Titulo = new QLabel(QStringLiteral("  Análise de Suplementação por Superavit"), this);
    Titulo->setObjectName(QStringLiteral("Titulo"));
    Titulo->setStyleSheet(QStringLiteral("background: #23486B; color: white; font-weight: bold; padding: 6px;"));

    // Consolidated or one entity.
    auto* escolha = new QGroupBox(this);
    auto* el = new QHBoxLayout(escolha);
    rbConsolidado = new QRadioButton(QStringLiteral("Consolidado"), escolha);
    rbEntidade = new QRadioButton(QStringLiteral("Entidade   "), escolha);
    REntidade = new QButtonGroup(this);
    REntidade->addButton(rbConsolidado, 0);
    REntidade->addButton(rbEntidade, 1);
    el->addWidget(rbConsolidado);
    el->addWidget(rbEntidade);
    el->addStretch(1);
    rbConsolidado->setChecked(true);

    PnEntidade = new QGroupBox(this);
    auto* pe = new QHBoxLayout(PnEntidade);
    pe->addWidget(new QLabel(QStringLiteral("Entidade"), PnEntidade));
    editempresa = L::edit("editempresa", 10, PnEntidade);
    editempresa->setMaximumWidth(70);
    pe->addWidget(editempresa);
    SpeedButton5 = L::lupa(QStringLiteral("Consulta tabela de Entidades"), PnEntidade);
    pe->addWidget(SpeedButton5);
    LABELEMPRESA = new QLabel(QStringLiteral("???"), PnEntidade);
    LABELEMPRESA->setObjectName(QStringLiteral("LABELEMPRESA"));
    pe->addWidget(LABELEMPRESA, 1);
    PnEntidade->setVisible(false);

    // The funding source.
    auto* fonte = new QGroupBox(QStringLiteral("Fonte Recurso"), this);
    auto* fl = new QGridLayout(fonte);
    Ediduso = L::edit("Ediduso", 5, fonte);
    EdFRG = L::edit("EdFRG", 5, fonte);
    EdFRC = L::edit("EdFRC", 5, fonte);
    EdFonro = L::edit("EdFonro", 5, fonte);
    btnInduso = L::lupa(QString(), fonte);
    SpeedButton1 = L::lupa(QString(), fonte);
    SpeedButton2 = L::lupa(QString(), fonte);
    btnFonro = L::lupa(QString(), fonte);
    LblFonro = new QLabel(QStringLiteral("Detalh."), fonte);
    LblFonro->setObjectName(QStringLiteral("LblFonro"));
    const std::tuple<QLabel*, QLineEdit*, QToolButton*> fontes[] = {
        {new QLabel(QStringLiteral("Iduso:"), fonte), Ediduso, btnInduso},
        {new QLabel(QStringLiteral("Grupo:"), fonte), EdFRG, SpeedButton1},
        {new QLabel(QStringLiteral("Código:"), fonte), EdFRC, SpeedButton2},
        {LblFonro, EdFonro, btnFonro},
    };
    int coluna = 0;
    for (const auto& [rotulo, e, b] : fontes) {
        fl->addWidget(rotulo, 0, coluna++);
        fl->addWidget(e, 0, coluna++);
        fl->addWidget(b, 0, coluna++);
    }

    auto* data = new QGroupBox(QStringLiteral("Data de referência"), this);
    auto* dl = new QHBoxLayout(data);
    dl->addWidget(new QLabel(QStringLiteral("Até:"), data));
    DATAFINAL = new TEvDateEdit(data);
    DATAFINAL->setObjectName(QStringLiteral("DATAFINAL"));
    dl->addWidget(DATAFINAL);
    dl->addStretch(1);

    auto* considerar = new QGroupBox(QStringLiteral("Considerar no calculo de Suficiencia/Insuficiência"), this);
    auto* cl = new QVBoxLayout(considerar);
    chextra = L::marca("chextra", QStringLiteral("Comprometido por extra-orçamentária"), considerar);
    chRpNProcessado = L::marca("chRpNProcessado", QStringLiteral("Comprometido por Restos Não Processados"), considerar);
    chRpProcessado = L::marca("chRpProcessado", QStringLiteral("Comprometido por Restos Processados"), considerar);
    chApagarNProcessado =
        L::marca("chApagarNProcessado", QStringLiteral("Comprometido por Empenhos a pagar Não liquidado"), considerar);
    chApagarProcessado =
        L::marca("chApagarProcessado", QStringLiteral("Comprometido por Empenhos a pagar liquidado"), considerar);
    for (QCheckBox* c : {chextra, chRpNProcessado, chRpProcessado, chApagarNProcessado, chApagarProcessado})
        cl->addWidget(c);

    auto* titulo = new QGroupBox(QStringLiteral("Título opcional para o Relatório"), this);
    auto* tl = new QHBoxLayout(titulo);
    EDTIT = new QLineEdit(QStringLiteral("Análise de suplementação por Superavit Financeiro"), titulo);
    EDTIT->setObjectName(QStringLiteral("EDTIT"));
    tl->addWidget(EDTIT);

    auto* outras = new QGroupBox(QStringLiteral("Outras opções"), this);
    auto* ol = new QHBoxLayout(outras);
    chkFonteDetalhe = new QCheckBox(QStringLiteral("Exibir Fonte Detalhada?"), outras);
    chkFonteDetalhe->setObjectName(QStringLiteral("chkFonteDetalhe"));
    ol->addWidget(chkFonteDetalhe);

    BtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtnImprimir->setObjectName(QStringLiteral("BtnImprimir"));
    BtnCancelar = new QPushButton(QStringLiteral("Cancela&r"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtnImprimir);
    botoes->addWidget(BtnCancelar);

    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(8, 8, 8, 8);
    for (QWidget* w : std::initializer_list<QWidget*>{escolha, PnEntidade, fonte, data, considerar, titulo, outras})
        corpo->addWidget(w);
    corpo->addLayout(botoes);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(Titulo);
    raiz->addLayout(corpo);

    connect(REntidade, &QButtonGroup::idClicked, this, [this] { REntidadeClick(); });
    connect(SpeedButton5, &QToolButton::clicked, this, &TFrmSuplementacaoSuperavit::SpeedButton5Click);
    connect(btnInduso, &QToolButton::clicked, this, &TFrmSuplementacaoSuperavit::btnIndusoClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFrmSuplementacaoSuperavit::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFrmSuplementacaoSuperavit::SpeedButton2Click);
    connect(btnFonro, &QToolButton::clicked, this, &TFrmSuplementacaoSuperavit::btnFonroClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFrmSuplementacaoSuperavit::BtnImprimirClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    for (QWidget* w : std::initializer_list<QWidget*>{editempresa, DATAFINAL, Ediduso, EdFRG, EdFRC, EdFonro})
        w->installEventFilter(this);
}

TFrmSuplementacaoSuperavit::~TFrmSuplementacaoSuperavit() = default;

int TFrmSuplementacaoSuperavit::REntidadeItemIndex() const
{
    return REntidade->checkedId();
}

void TFrmSuplementacaoSuperavit::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!m_mostrada) {
        m_mostrada = true;
        FormShow();
    }
}

void TFrmSuplementacaoSuperavit::FormShow()
{
    rbEntidade->setChecked(true);
    REntidadeClick();
    editempresa->setText(DM ? DM->getKWIM_Empresa() : QString());
    editempresaExit();
    const bool detalhe = Usa_Detalhamento_Fonte();
    for (QWidget* w : std::initializer_list<QWidget*>{LblFonro, EdFonro, btnFonro})
        w->setVisible(detalhe);
    LblFonro->setText(QStringLiteral("Fr.Detalhe"));
}

void TFrmSuplementacaoSuperavit::REntidadeClick()
{
    PnEntidade->setVisible(REntidadeItemIndex() == 1);
}

bool TFrmSuplementacaoSuperavit::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        // DoEmpKeyPress: the entity code and the date take digits only.
        if ((objeto == editempresa || objeto == DATAFINAL) && TFrmSuplementacaoSuperavit_::teclaRecusada(*k))
            return true;
        // edgrupoKeyDown: Enter or Down to the next control, Up to the previous one.
        if (objeto != editempresa && objeto != DATAFINAL) {
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Down) {
                focusNextChild();
                return true;
            }
            if (k->key() == Qt::Key_Up) {
                focusPreviousChild();
                return true;
            }
        }
    } else if (evento->type() == QEvent::FocusOut && objeto == editempresa) {
        // A picker or another window taking the focus is no exit of the edit.
        if (static_cast<QFocusEvent*>(evento)->reason() != Qt::ActiveWindowFocusReason
            && static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason)
            editempresaExit();
    }
    return TForm::eventFilter(objeto, evento);
}

void TFrmSuplementacaoSuperavit::SpeedButton5Click()
{
    if (!DM)
        return;
    QString empresa, nome;
    if (TFrmPesquisaEmpresa::Escolher(this, empresa, nome)) {
        editempresa->setText(empresa);
        LABELEMPRESA->setText(nome);
    }
    if (editempresa->isEnabled())
        editempresa->setFocus(Qt::OtherFocusReason);
}

void TFrmSuplementacaoSuperavit::editempresaExit()
{
    if (!TFrmPesquisaEmpresa::MostraNome(editempresa->text(), LABELEMPRESA))
        SpeedButton5->click();
}

void TFrmSuplementacaoSuperavit::pesquisaFonte(const QString& titulo, const QString& tabela, const QString& campo,
                                               const QString& mostra, QLineEdit* edit, QWidget* proximo)
{
    auto janela = std::make_unique<Tfrmpesquisa>(this, DM ? &DM->Conexao : nullptr);
    janela->Tag = 8;
    janela->Titulo = titulo;
    janela->PnTitulo->setText(titulo);
    janela->TABELA = tabela;
    janela->CAMPO = campo;
    janela->MostraCampos = mostra;
    const bool ok = janela->exec() == QDialog::Accepted;
    if (ok && janela->query1.Active() && !janela->query1.IsEmpty()) {
        edit->setText(janela->query1.FieldByName(QStringLiteral("CODIGO")).AsString());
        if (proximo)
            proximo->setFocus(Qt::OtherFocusReason);
        return;
    }
    edit->clear();
    edit->setFocus(Qt::OtherFocusReason);
}

void TFrmSuplementacaoSuperavit::btnIndusoClick()
{
    pesquisaFonte(QStringLiteral("Localiza FONIDUSO"), QStringLiteral(" FONINDUSO "), QStringLiteral(" DESCRICAO "),
                  QStringLiteral(" FONINDUSO AS CODIGO, DESCRICAO "), Ediduso, EdFRG);
}

void TFrmSuplementacaoSuperavit::SpeedButton1Click()
{
    pesquisaFonte(QStringLiteral("Localiza FONGRUPO"), QStringLiteral(" FONGRUPO "), QStringLiteral(" FONGRUPODESC "),
                  QStringLiteral(" FONGRUPO AS CODIGO, FONGRUPODESC AS DESCRICAO "), EdFRG, EdFRC);
}

void TFrmSuplementacaoSuperavit::SpeedButton2Click()
{
    pesquisaFonte(QStringLiteral("Localiza FONCODIGO"), QStringLiteral(" FONCODIGO "),
                  QStringLiteral(" FONCODIGODESC "), QStringLiteral(" FONCODIGO AS CODIGO, FONCODIGODESC AS DESCRICAO "),
                  EdFRC, nullptr);
}

void TFrmSuplementacaoSuperavit::btnFonroClick()
{
    pesquisaFonte(QStringLiteral("Localiza DETALHAMENTO "), QStringLiteral("FONRO"), QStringLiteral("DESCRICAO"),
                  QStringLiteral(" FONRO AS CODIGO, DESCRICAO "), EdFonro, nullptr);
}

void TFrmSuplementacaoSuperavit::BtnImprimirClick()
{
    // The wait window goes in every case, also after an error.
    auto aguarde = std::make_unique<TfrmAguardeVista>();
    aguarde->show();
    aguarde->repaint();
    _DMSuplementacaoSuperativ = std::make_unique<TDmSuplementacaoSuperavit>();
    TDmSuplementacaoSuperavit& dm = *_DMSuplementacaoSuperativ;
    dm._REntidadeItemIndex = REntidadeItemIndex();
    dm._Titulo = EDTIT->text();
    dm._chExtra = chextra->isChecked();
    dm._chRpNProcessado = chRpNProcessado->isChecked();
    dm._chRpProcessado = chRpProcessado->isChecked();
    dm._chApagarNProcessado = chApagarNProcessado->isChecked();
    dm._chApagarProcessado = chApagarProcessado->isChecked();
    dm._chExibeFonteDetalhada = chkFonteDetalhe->isChecked();
    dm._editempresaText = editempresa->text();
    dm._LABELEMPRESACaption = LABELEMPRESA->text();
    dm._EdindusoText = Ediduso->text();
    dm._edfongrupoText = EdFRG->text();
    dm._edfoncodigoText = EdFRC->text();
    dm._edfonroText = EdFonro->text();
    dm._DATAFIM = DATAFINAL->text();
    dm.Imprimir();
    _DMSuplementacaoSuperativ.reset();
}
