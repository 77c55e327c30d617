#include "annexes/ui/TFrmAnexos.h"

#include "annexes/IModuloAnexosAno.h"
#include "annexes/TModulosAnexosAno.h"
#include "annexes/TdmAnexos.h"
#include "core/ui/TJanelasModulo.h"
#include "controls/ui/TEvDateEdit.h"
#include "controls/TEvDateRules.h"
#include "controls/ui/TEvNumEdit.h"
#include "core/FuncoesBD.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/ui/TfrmAguardeVista.h"
#include "platform/dataset/TField.h"
#include "platform/text/Regional.h"
#include "platform/ui/IDialogService.h"

#include <algorithm>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <tuple>

namespace TFrmAnexos_ {

const QString kArquivo = QStringLiteral("GAVROPARAM.ini");

// The rows of the list: what it shows and the annex code each one prints.
struct TLinhaAnexo {
    const char* anexo;
    const char* demonstrativo;
    const char* codigo;
};
const TLinhaAnexo kLinhas[] = {
    {"ANEXO II", "Demonstrativos das Receitas e Despesas com Manutenção e Desenvolvimento do Ensino (Art.212 da C.F)", "II"},
    {"ANEXO III", "Demonstrativo da Aplicação na Manutenção e Desenvolvimento do Ensino (Art. 212 da CR/88)", "III"},
    {"ANEXO IV", "Demonstrativo das Receitas e Despesas com Ações e Serviços Públicos de Saúde", "IV"},
    {"ANEXO V",
     "Demonstrativo dos Gastos nas Ações e Serviços Públicos de Saúde (Art. 198, §2º, III da CR/88, LC 141/2012 e IN 05/2012)",
     "V"},
    {"ANEXO VI", "Demonstrativo da Aplicação do Resíduo (art. 25 da LC 141/2012)", "VI"},
    {"ANEXO VII", "Demonstrativo da Despesa com Pessoal por Poder", "VII"},
    {"ANEXO VIII",
     "Fundo de Manutenção e Desenvolvimento da Educação Básica e de Valorização dos Profissionais da Educação - FUNDEB",
     "VIII"},
};

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The edit's value as an amount of four decimals.
Decimal valor(const TEvNumEdit* e)
{
    return Decimal::fromDouble(e->Value(), 4);
}

// A stored amount, written with the suite's decimal comma whatever the
// machine's locale; empty or unreadable text gives 0.
Decimal leValor(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return Decimal();
    return Regional::TryStrToDecimal(t).value_or(Decimal());
}

QString textoValor(const TEvNumEdit* e)
{
    return Regional::DecimalToStr(valor(e));
}

TEvNumEdit* numero(QWidget* dono, const char* nome, int decimais = 2)
{
    auto* e = new TEvNumEdit(dono);
    e->setObjectName(QString::fromLatin1(nome));
    e->setDecimals(decimais);
    e->setValue(0);
    e->setMaximumWidth(180);
    return e;
}

QLineEdit* texto(QWidget* dono, const char* nome)
{
    auto* e = new QLineEdit(dono);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

// The edit keeps what is typed in upper case.
void maiusculas(QLineEdit* e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const QString m = t.toUpper();
        if (m == t)
            return;
        const int pos = e->cursorPosition();
        e->setText(m);
        e->setCursorPosition(pos);
    });
}

// Image 0 of the list, and the same with the mark of an annex printed.
QIcon imagemLinha(const QStyle* estilo, bool impresso)
{
    QPixmap base = estilo->standardIcon(QStyle::SP_FileIcon).pixmap(16, 16);
    if (!impresso)
        return QIcon(base);
    QPixmap marcado(34, 16);
    marcado.fill(Qt::transparent);
    QPainter p(&marcado);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x00, 0x80, 0x00), 2.5));
    p.drawLine(QPointF(2, 8), QPointF(6, 13));
    p.drawLine(QPointF(6, 13), QPointF(14, 3));
    p.drawPixmap(18, 0, base);
    p.end();
    return QIcon(marcado);
}

// The salary floors, one line each: its amount and the number of the law
// that set it, under the two questions.
void gradePisos(QGroupBox* quadro, const std::vector<std::tuple<const char*, TEvNumEdit*, TEvNumEdit*>>& pisos)
{
    auto* l = new QGridLayout(quadro);
    const char* const perguntas[] = {
        " Informe o valor do piso salarial correspondente à jornada de 40 horas semanais ",
        " Informe o número da Lei Municipal que instituiu o valor do piso salarial  "};
    for (int c = 0; c < 2; ++c) {
        auto* pergunta = new QLabel(u(perguntas[c]), quadro);
        pergunta->setWordWrap(true);
        pergunta->setMinimumWidth(320);
        l->addWidget(pergunta, 0, c + 1, Qt::AlignBottom);
    }
    int linha = 1;
    for (const auto& [titulo, piso, lei] : pisos) {
        l->addWidget(new QLabel(u(titulo), quadro), linha, 0);
        piso->setParent(quadro);
        lei->setParent(quadro);
        l->addWidget(piso, linha, 1);
        l->addWidget(lei, linha, 2);
        ++linha;
    }
    l->setColumnStretch(3, 1);
}

// A masked edit left empty reads as its literals ("..-"): no CPF then.
QString textoCPF(const QLineEdit* e)
{
    const QString t = e->text();
    return std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.isDigit(); }) ? t : QString();
}

} // namespace TFrmAnexos_

TFrmAnexos::TFrmAnexos(QWidget* parent) : TForm(parent)
{
    using namespace TFrmAnexos_;
    setObjectName(QStringLiteral("FrmAnexos"));
    setWindowTitle(u("Anexos Ensino/Saúde"));
    resize(783, 450);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(PageControl1);

    // "Imprimir": the period, the option of the liquidated expense and the list.
    tabImprimir = new QWidget;
    tabImprimir->setObjectName(QStringLiteral("tabImprimir"));
    PageControl1->addTab(tabImprimir, QStringLiteral("Imprimir"));
    auto* li = new QVBoxLayout(tabImprimir);
    auto* periodo = new QGroupBox(u("Período"), tabImprimir);
    auto* lp = new QHBoxLayout(periodo);
    dtDe = new TEvDateEdit(periodo);
    dtDe->setObjectName(QStringLiteral("dtDe"));
    dtAte = new TEvDateEdit(periodo);
    dtAte->setObjectName(QStringLiteral("dtAte"));
    lp->addWidget(new QLabel(QStringLiteral("De:"), periodo));
    lp->addWidget(dtDe);
    lp->addSpacing(12);
    lp->addWidget(new QLabel(u("Até:"), periodo));
    lp->addWidget(dtAte);
    lp->addStretch(1);
    li->addWidget(periodo);
    chkDespLiquidada = new QCheckBox(
        u("Imprimir Despesa Liquidada desconsiderando Restos (para fins gerenciais - Anexos III e V)"), tabImprimir);
    chkDespLiquidada->setObjectName(QStringLiteral("chkDespLiquidada"));
    li->addWidget(chkDespLiquidada);
    LabelAnexosRevogados =
        new QLabel(u("Anexos II ao VIII revogados a partir de 2025 pela IN n° 04/2017 atualizada pela IN nº 02/2025"), tabImprimir);
    LabelAnexosRevogados->setObjectName(QStringLiteral("LabelAnexosRevogados"));
    LabelAnexosRevogados->setStyleSheet(QStringLiteral("color: #800000; font-weight: bold;"));
    LabelAnexosRevogados->setVisible(false);
    li->addWidget(LabelAnexosRevogados);

    ListView1 = new QTreeWidget(tabImprimir);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setColumnCount(2);
    ListView1->setHeaderLabels({QStringLiteral("ANEXOS"), QStringLiteral("DEMONSTRATIVO")});
    ListView1->setColumnWidth(0, 160);
    ListView1->setColumnWidth(1, 700);
    ListView1->setRootIsDecorated(false);
    ListView1->setItemsExpandable(false);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->header()->setSectionsClickable(false);
    ListView1->viewport()->setCursor(Qt::PointingHandCursor);
    for (const TLinhaAnexo& l : kLinhas) {
        auto* item = new QTreeWidgetItem(ListView1, {u(l.anexo), u(l.demonstrativo)});
        item->setIcon(0, imagemLinha(style(), false));
        item->setData(0, Qt::UserRole, QString::fromLatin1(l.codigo));
        item->setData(0, PapelImpresso, false);
    }
    li->addWidget(ListView1, 1);

    // "Configurações": the inputs the annexes take from the user.
    tabConfig = new QWidget;
    tabConfig->setObjectName(QStringLiteral("tabConfig"));
    PageControl1->addTab(tabConfig, u("Configurações"));
    auto* lc = new QVBoxLayout(tabConfig);
    pgct_config = new QTabWidget(tabConfig);
    pgct_config->setObjectName(QStringLiteral("pgct_config"));
    lc->addWidget(pgct_config);

    tsan3 = new QWidget;
    tsan3->setObjectName(QStringLiteral("tsan3"));
    pgct_config->addTab(tsan3, QStringLiteral("Anexo III"));
    auto* l3 = new QVBoxLayout(tsan3);
    gbAnIIIQII = new QGroupBox(u("QUADRO II - TOTAL APLICAÇÃO NO ENSINO"), tsan3);
    gbAnIIIQII->setObjectName(QStringLiteral("gbAnIIIQII"));
    auto* lq2 = new QVBoxLayout(gbAnIIIQII);

    pnAnIIIQII8 = new QWidget(gbAnIIIQII);
    pnAnIIIQII8->setObjectName(QStringLiteral("pnAnIIIQII8"));
    auto* l8 = new QGridLayout(pnAnIIIQII8);
    auto* titulo8 = new QLabel(u("8 - Restos a pagar de exercícios anteriores sem disponibilidade financeira pagos no "
                                 "exericício atual (Consulta 932.736)"),
                               pnAnIIIQII8);
    titulo8->setWordWrap(true);
    l8->addWidget(titulo8, 0, 0, 1, 2);
    chkrp8 = new QCheckBox(QStringLiteral("Digitar Valores"), pnAnIIIQII8);
    chkrp8->setObjectName(QStringLiteral("chkrp8"));
    chkrp8->setToolTip(QStringLiteral("Selecione para utilizar esses valores"));
    l8->addWidget(chkrp8, 1, 0, 1, 2);
    edtRPSFPGImp = numero(pnAnIIIQII8, "edtRPSFPGImp");
    edtRPSFPGAux = numero(pnAnIIIQII8, "edtRPSFPGAux");
    edtRPSFPGComp = numero(pnAnIIIQII8, "edtRPSFPGComp");
    l8->addWidget(new QLabel(u("8.1 - Impostos e Transferências de Impostos"), pnAnIIIQII8), 2, 0);
    l8->addWidget(edtRPSFPGImp, 2, 1);
    l8->addWidget(new QLabel(u("8.2 - Recursos do Auxílio Financeiro - Outorga Crédito Tributário ICMS - Art. 5º, "
                               "Inciso V, EC Nº 123/2022"),
                             pnAnIIIQII8),
                  3, 0);
    l8->addWidget(edtRPSFPGAux, 3, 1);
    l8->addWidget(new QLabel(u("8.3 - Recursos não Vinculados da Compensação de Impostos"), pnAnIIIQII8), 4, 0);
    l8->addWidget(edtRPSFPGComp, 4, 1);
    for (TEvNumEdit* e : {edtRPSFPGImp, edtRPSFPGAux, edtRPSFPGComp})
        e->setEnabled(false);
    lq2->addWidget(pnAnIIIQII8);

    pnAnIIIQII9 = new QWidget(gbAnIIIQII);
    pnAnIIIQII9->setObjectName(QStringLiteral("pnAnIIIQII9"));
    auto* l9 = new QGridLayout(pnAnIIIQII9);
    Label5 = new QLabel(u("9 - Restos a Pagar de Exerc. Ant. sem disponibilidade financeira pagos no exercício atual "
                          "(Consulta 932.736)"),
                        pnAnIIIQII9);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setWordWrap(true);
    l9->addWidget(Label5, 0, 0, 1, 2);
    vlrEnsino = numero(pnAnIIIQII9, "vlrEnsino");
    vlrEnsino->setToolTip(QStringLiteral("Valor (H) presente nos anexos III e V"));
    edtfundeb = numero(pnAnIIIQII9, "edtfundeb");
    l9->addWidget(new QLabel(QStringLiteral("9.1 - Recursos de Impostos"), pnAnIIIQII9), 1, 0);
    l9->addWidget(vlrEnsino, 1, 1);
    l9->addWidget(new QLabel(QStringLiteral("9.2 - Recursos do FUNDEB"), pnAnIIIQII9), 2, 0);
    l9->addWidget(edtfundeb, 2, 1);
    lq2->addWidget(pnAnIIIQII9);
    l3->addWidget(gbAnIIIQII);

    gpan3q5 = new QGroupBox(u("QUADRO V - CUMPRIMENTO DO PISO SALARIAL NACIONAL DA EDUCAÇÃO"), tsan3);
    gpan3q5->setObjectName(QStringLiteral("gpan3q5"));
    edtcrechepiso = numero(gpan3q5, "edtcrechepiso");
    edtcrechelei = numero(gpan3q5, "edtcrechelei", 0);
    edtprepiso = numero(gpan3q5, "edtprepiso");
    edtprelei = numero(gpan3q5, "edtprelei", 0);
    edtfundamentalpiso = numero(gpan3q5, "edtfundamentalpiso");
    edtfundamentallei = numero(gpan3q5, "edtfundamentallei", 0);
    // One line a floor, so that the page fits a small screen.
    gradePisos(gpan3q5, {{" Creche", edtcrechepiso, edtcrechelei},
                         {" Pré Escola", edtprepiso, edtprelei},
                         {" Anos iniciais do ensino fundamental", edtfundamentalpiso, edtfundamentallei}});
    l3->addWidget(gpan3q5);
    l3->addStretch(1);

    tsan05 = new QWidget;
    tsan05->setObjectName(QStringLiteral("tsan05"));
    pgct_config->addTab(tsan05, QStringLiteral("Anexo V"));
    auto* l5 = new QVBoxLayout(tsan05);
    auto* gq2 = new QGroupBox(u("QUADRO II - TOTAL DA APLICAÇÃO NA SAÚDE"), tsan05);
    auto* lg5 = new QVBoxLayout(gq2);
    auto* titulo5 = new QLabel(u("5 - RESTOS A PAGAR DE EXERCÍCIOS ANTERIORES SEM DISPONIBILIDADE DE CAIXA PAGOS NO "
                                 "EXERCÍCIO ATUAL (CONSULTA 932.736)"),
                               gq2);
    titulo5->setWordWrap(true);
    lg5->addWidget(titulo5);
    vlrSaude = numero(gq2, "vlrSaude");
    vlrSaude->setToolTip(QStringLiteral("Valor (H) presente nos anexos III e V"));
    lg5->addWidget(vlrSaude);
    l5->addWidget(gq2);
    l5->addStretch(1);

    tsan08 = new QWidget;
    tsan08->setObjectName(QStringLiteral("tsan08"));
    pgct_config->addTab(tsan08, QStringLiteral("Anexo VIII"));
    auto* l08 = new QVBoxLayout(tsan08);
    auto* g8 = new QGroupBox(QStringLiteral("Anexo VIII"), tsan08);
    auto* lg8 = new QVBoxLayout(g8);
    auto* devolucao = new QLabel(u("Devolução de recursos do FUNDEB, recebidos em atraso, para as contas de origem dos "
                                   "recursos. (Consulta 1.047.710)\u00A0(B)"),
                                 g8);
    devolucao->setWordWrap(true);
    lg8->addWidget(devolucao);
    vlrDevolucaoFUNDEB = numero(g8, "vlrDevolucaoFUNDEB");
    lg8->addWidget(vlrDevolucaoFUNDEB);
    l08->addWidget(g8);
    auto* gg = new QGroupBox(QStringLiteral("Gestor(a) do FUNDEB"), tsan08);
    auto* lgg = new QGridLayout(gg);
    edtNome = texto(gg, "edtNome");
    edtCPF = texto(gg, "edtCPF");
    // Literals kept in the text, blanks shown as "_".
    edtCPF->setInputMask(QStringLiteral("999.999.999-99;_"));
    edtCPF->setMaximumWidth(140);
    edtCargo = texto(gg, "edtCargo");
    edtEnder = texto(gg, "edtEnder");
    edtTel = texto(gg, "edtTel");
    for (QLineEdit* e : {edtNome, edtCargo, edtEnder})
        maiusculas(e);
    edtTel->installEventFilter(this);
    const std::pair<const char*, QLineEdit*> gestor[] = {
        {"Nome:", edtNome}, {"CPF:", edtCPF}, {"Cargo:", edtCargo}, {"Endereço:", edtEnder}, {"Telefone:", edtTel}};
    int linha = 0;
    for (const auto& [rotulo, edit] : gestor) {
        lgg->addWidget(new QLabel(u(rotulo), gg), linha, 0);
        lgg->addWidget(edit, linha++, 1);
    }
    l08->addWidget(gg);
    l08->addStretch(1);

    connect(ListView1, &QTreeWidget::itemClicked, this, [this] { ListView1Click(); });
    connect(chkrp8, &QCheckBox::clicked, this, [this] { chkrp8Click(); });

    FormCreate();
}

TFrmAnexos::~TFrmAnexos() = default;

void TFrmAnexos::FormCreate()
{
    m_ano = (DM && DM->CadCli) ? DM->CadCli->Exercicio().trimmed().toInt() : 0;
    _dmAnexos = std::make_unique<TdmAnexos>();
    if (m_ano >= 2021 && m_ano <= 2024)
        _dmAnexosAno = TModulosAnexosAno::Cria(m_ano);
    if (m_ano >= 2025) {
        ListView1->clear();
        chkDespLiquidada->setVisible(false);
        LabelAnexosRevogados->setVisible(true);
    }
}

void TFrmAnexos::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!m_mostrada) {
        m_mostrada = true;
        FormShow();
    }
}

void TFrmAnexos::FormShow()
{
    if (DM) {
        if (!DM->QRCliente.Active())
            DM->QRCliente.Open();
        _dmAnexos->Mexer = DM->QRCliente.FieldByName(QStringLiteral("MEXER")).AsString().trimmed();
    }
    const int mexer = _dmAnexos->Mexer.toInt();
    pnAnIIIQII8->setVisible(mexer > 2023);
    pnAnIIIQII9->setVisible(mexer < 2023);
    dtDe->setDateText(QStringLiteral("01/01/") + _dmAnexos->Mexer);
    dtAte->setDateText(QStringLiteral("31/12/") + _dmAnexos->Mexer);
    PageControl1->setCurrentWidget(tabImprimir);
    PageControl1->setTabVisible(PageControl1->indexOf(tabConfig), true);
    if (_dmAnexos->Mexer == QLatin1String("2018") || _dmAnexos->Mexer == QLatin1String("2019")) {
        Label5->setText(TFrmAnexos_::u("Restos a Pagar de Exerc. Ant. sem disponibilidade de caixa pagos no exercício "
                                       "atual (Consulta 932.736) (J)"));
        vlrEnsino->setToolTip(QStringLiteral("Valor (J) presente nos anexos III e V"));
        vlrSaude->setToolTip(QStringLiteral("Valor (J) presente nos anexos III e V"));
    }
    carregaConfiguracoes();
    chkrp8Click();
}

void TFrmAnexos::carregaConfiguracoes()
{
    using TFrmAnexos_::kArquivo;
    using TFrmAnexos_::leValor;
    if (!DM)
        return;
    const int usuario = DM->getKWIM_NumeroUsuario().toInt();
    auto le = [usuario](const char* secao, const char* chave) {
        return Le_IniDB(usuario, kArquivo, QString::fromLatin1(secao), QString::fromLatin1(chave));
    };
    auto valor = [&le](TEvNumEdit* e, const char* secao, const char* chave) {
        e->setValue(leValor(le(secao, chave)).toDouble());
    };
    valor(vlrEnsino, "ANEXO3", "VALOR_J");
    valor(edtfundeb, "ANEXO3", "FUNDEB");
    valor(vlrSaude, "ANEXO5", "VALOR_J");
    valor(vlrDevolucaoFUNDEB, "ANEXO8", "DEVOL_FUNDEB");
    edtNome->setText(le("GESTOR_FUNDEB", "NOME"));
    edtCPF->setText(le("GESTOR_FUNDEB", "CPF"));
    edtCargo->setText(le("GESTOR_FUNDEB", "CARGO"));
    edtEnder->setText(le("GESTOR_FUNDEB", "ENDERECO"));
    edtTel->setText(le("GESTOR_FUNDEB", "TEL"));
    chkrp8->setChecked(le("ANEXO3Q2", "RP8") == QLatin1String("S"));
    edtRPSFPGImp->setText(le("ANEXO3Q2", "IMP"));
    edtRPSFPGComp->setText(le("ANEXO3Q2", "COMP"));
    edtRPSFPGAux->setText(le("ANEXO3Q2", "AUX"));
    valor(edtcrechepiso, "ANEXO3Q5", "CRECHEPISO");
    edtcrechelei->setText(le("ANEXO3Q5", "CRECHELEI"));
    valor(edtprepiso, "ANEXO3Q5", "PREPISO");
    edtprelei->setText(le("ANEXO3Q5", "PRELEI"));
    valor(edtfundamentalpiso, "ANEXO3Q5", "FUNDAMENTALPISO");
    edtfundamentallei->setText(le("ANEXO3Q5", "FUNDAMENTALLEI"));
}

void TFrmAnexos::gravaConfiguracoes()
{
    using TFrmAnexos_::kArquivo;
    using TFrmAnexos_::textoValor;
    if (!DM)
        return;
    const int usuario = DM->getKWIM_NumeroUsuario().toInt();
    // A failed write is ignored: the settings are a convenience.
    auto grava = [usuario](const char* secao, const char* chave, const QString& v) {
        Grava_IniDB(usuario, kArquivo, QString::fromLatin1(secao), QString::fromLatin1(chave), v);
    };
    grava("ANEXO3", "VALOR_J", textoValor(vlrEnsino));
    grava("ANEXO3", "FUNDEB", textoValor(edtfundeb));
    grava("ANEXO5", "VALOR_J", textoValor(vlrSaude));
    grava("ANEXO8", "DEVOL_FUNDEB", textoValor(vlrDevolucaoFUNDEB));
    grava("GESTOR_FUNDEB", "NOME", edtNome->text());
    grava("GESTOR_FUNDEB", "CPF", TFrmAnexos_::textoCPF(edtCPF));
    grava("GESTOR_FUNDEB", "CARGO", edtCargo->text());
    grava("GESTOR_FUNDEB", "ENDERECO", edtEnder->text());
    grava("GESTOR_FUNDEB", "TEL", edtTel->text());
    grava("ANEXO3Q2", "RP8", chkrp8->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    grava("ANEXO3Q2", "IMP", edtRPSFPGImp->text());
    grava("ANEXO3Q2", "COMP", edtRPSFPGComp->text());
    grava("ANEXO3Q2", "AUX", edtRPSFPGAux->text());
    grava("ANEXO3Q5", "CRECHEPISO", textoValor(edtcrechepiso));
    grava("ANEXO3Q5", "CRECHELEI", edtcrechelei->text());
    grava("ANEXO3Q5", "PREPISO", textoValor(edtprepiso));
    grava("ANEXO3Q5", "PRELEI", edtprelei->text());
    grava("ANEXO3Q5", "FUNDAMENTALPISO", textoValor(edtfundamentalpiso));
    grava("ANEXO3Q5", "FUNDAMENTALLEI", edtfundamentallei->text());
}

void TFrmAnexos::closeEvent(QCloseEvent* event)
{
    FormClose();
    TForm::closeEvent(event);
}

void TFrmAnexos::FormClose()
{
    if (m_fechada)
        return;
    m_fechada = true;
    gravaConfiguracoes();
    _dmAnexosAno.reset();
    _dmAnexos.reset();
}

void TFrmAnexos::chkrp8Click()
{
    const bool digitar = chkrp8->isChecked();
    for (TEvNumEdit* e : {edtRPSFPGImp, edtRPSFPGComp, edtRPSFPGAux})
        e->setEnabled(digitar);
}

bool TFrmAnexos::caracterTelefone(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('(') || c == QLatin1Char(')') ||
           c == QLatin1Char('-');
}

bool TFrmAnexos::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == edtTel && evento->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(evento)->text();
        if (!t.isEmpty()) {
            for (QChar c : t)
                if (!caracterTelefone(c))
                    return true;
        }
    }
    return TForm::eventFilter(objeto, evento);
}

void TFrmAnexos::preencheModuloAno()
{
    using TFrmAnexos_::valor;
    IModuloAnexosAno& m = *_dmAnexosAno;
    m.dataIni = ValueToDate(dtDe->DateValue());
    m.dataFim = ValueToDate(dtAte->DateValue());
    m.opcaoDespLiq = chkDespLiquidada->isChecked();
    m.devolucaoRecursosFUNDEB = valor(vlrDevolucaoFUNDEB);
    m.ANIII_QIIimposto = valor(vlrEnsino);
    m.ANIII_QIIfundeb = valor(edtfundeb);
    m.ANV_Q2rppago = valor(vlrSaude);
    if (m_ano >= 2022) {
        m.crechelei = edtcrechelei->text();
        m.prelei = edtprelei->text();
        m.fundamentallei = edtfundamentallei->text();
        m.crechepiso = valor(edtcrechepiso);
        m.prepiso = valor(edtprepiso);
        m.fundamentalpiso = valor(edtfundamentalpiso);
    }
    if (m_ano >= 2024) {
        m.ANIII_QII_RP8 = chkrp8->isChecked();
        m.RPSFPGImp = valor(edtRPSFPGImp);
        m.RPSFPGComp = valor(edtRPSFPGComp);
        m.RPSFPGAux = valor(edtRPSFPGAux);
    }
}

void TFrmAnexos::ListView1Click()
{
    if (!_dmAnexos)
        return;
    const QString& mexer = _dmAnexos->Mexer;
    if (dtDe->DateEmpty())
        dtDe->setDateText(QStringLiteral("01/01/") + mexer);
    if (dtAte->DateEmpty())
        dtAte->setDateText(QStringLiteral("31/12/") + mexer);

    _dmAnexos->dataIni = ValueToDate(dtDe->DateValue());
    _dmAnexos->dataFim = ValueToDate(dtAte->DateValue());
    _dmAnexos->devolucaoRecursosFUNDEB = TFrmAnexos_::valor(vlrDevolucaoFUNDEB);
    _dmAnexos->gestor = {edtNome->text(), TFrmAnexos_::textoCPF(edtCPF), edtCargo->text(), edtEnder->text(), edtTel->text()};
    _dmAnexos->opcaoDespLiq = chkDespLiquidada->isChecked();

    QTreeWidgetItem* item = ListView1->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString codigo = item->data(0, Qt::UserRole).toString();
    const bool anoModulo = m_ano >= 2021 && m_ano <= 2024;
    if (anoModulo && !_dmAnexosAno) {
        // The year's module has not joined the program yet.
        DialogService().MessageBox(TJanelasModulo::TextoIndisponivel(), TFrmAnexos_::u("Atenção"),
                                   MessageBoxIcon::Information);
        return;
    }
    if (anoModulo)
        preencheModuloAno();

    {
        // Released also when the printing raises.
        std::unique_ptr<TfrmAguardeVista> aguarde = std::make_unique<TfrmAguardeVista>();
        aguarde->show();
        aguarde->repaint();
        if (anoModulo) {
            _dmAnexosAno->imprimir(codigo, true);
        } else {
            TdmAnexos& dm = *_dmAnexos;
            using TImprime = void (TdmAnexos::*)();
            static const std::pair<const char*, TImprime> kChamadas[] = {
                {"II", &TdmAnexos::imprime_Anexo2},  {"III", &TdmAnexos::imprime_Anexo3},
                {"IV", &TdmAnexos::imprime_Anexo4},  {"V", &TdmAnexos::imprime_Anexo5},
                {"VI", &TdmAnexos::imprime_Anexo6},  {"VII", &TdmAnexos::imprime_Anexo7},
                {"VIII", &TdmAnexos::imprime_Anexo8},
            };
            for (const auto& [c, imprime] : kChamadas)
                if (codigo == QLatin1String(c))
                    (dm.*imprime)();
        }
    }
    item->setData(0, PapelImpresso, true);
    item->setIcon(0, TFrmAnexos_::imagemLinha(style(), true));
}
