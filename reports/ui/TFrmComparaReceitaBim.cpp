#include "reports/ui/TFrmComparaReceitaBim.h"

#include "core/FuncoesBD.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "core/ui/TFrmPesquisaEmpresa.h"
#include "core/ui/TfrmAguardeVista.h"
#include "core/ui/Tfrmpesquisa.h"
#include "platform/ui/IDialogService.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace TFrmComparaReceitaBim_ {

const QString kAtencao = QStringLiteral("Atenção");

// The suite's edit masks read "0" as a digit that must be typed and "9" as
// one that may be; Qt's input masks the other way round.
QString mascaraQt(const QString& mascara)
{
    QString m;
    for (QChar c : mascara) {
        if (c == QLatin1Char('9'))
            m += QLatin1Char('0');
        else if (c == QLatin1Char('0'))
            m += QLatin1Char('9');
        else
            m += c;
    }
    return m;
}

void aviso(const QString& texto, QWidget* parent)
{
    DialogService().MessageBox(texto, kAtencao, MessageBoxIcon::None, MessageBoxButtons::OK,
                               MessageBoxDefault::Button1, parent);
}

QToolButton* botaoPesquisa(QWidget* parent, const QString& nome, const QString& dica = {})
{
    auto* b = new QToolButton(parent);
    b->setObjectName(nome);
    b->setText(QStringLiteral("..."));
    b->setFocusPolicy(Qt::NoFocus);
    if (!dica.isEmpty())
        b->setToolTip(dica);
    return b;
}

QLineEdit* edit(QWidget* parent, const QString& nome, int maximo = 5)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(nome);
    e->setMaxLength(maximo);
    e->setFixedWidth(60);
    return e;
}

} // namespace TFrmComparaReceitaBim_

TFrmComparaReceitaBim::TFrmComparaReceitaBim(QWidget* parent) : TForm(parent)
{
    using namespace TFrmComparaReceitaBim_;
    setObjectName(QStringLiteral("FrmComparaReceitaBim"));
    setWindowTitle(QStringLiteral("Comparativo de Receita Prevista/Arrecadada (Bimestral)"));

    // Title strip with its print-log button.
    auto* faixa = new QWidget(this);
    faixa->setObjectName(QStringLiteral("pnTitulo"));
    faixa->setAutoFillBackground(true);
    faixa->setStyleSheet(QStringLiteral("#pnTitulo { background: #23486B; } QLabel { color: white; font-weight: bold; }"));
    auto* fl = new QHBoxLayout(faixa);
    fl->setContentsMargins(6, 6, 6, 6);
    PnTitulo = new QLabel(QStringLiteral("   COMPARATIVO DA RECEITA PREVISTA/ARRECADADA BIMESTRAL"), faixa);
    PnTitulo->setObjectName(QStringLiteral("PnTitulo"));
    fl->addWidget(PnTitulo, 1);
    btnLogImpressao = new QToolButton(faixa);
    btnLogImpressao->setObjectName(QStringLiteral("btnLogImpressao"));
    btnLogImpressao->setText(QStringLiteral("Log"));
    btnLogImpressao->setToolTip(QStringLiteral("Log de impressão"));
    fl->addWidget(btnLogImpressao);

    auto* periodo = new QGroupBox(QStringLiteral("Período"), this);
    auto* pl = new QHBoxLayout(periodo);
    cmbPeriodo = new QComboBox(periodo);
    cmbPeriodo->setObjectName(QStringLiteral("cmbPeriodo"));
    for (int b = 1; b <= 6; ++b)
        cmbPeriodo->addItem(QStringLiteral("%1º Bimestre").arg(b), QString::number(b));
    cmbPeriodo->setCurrentIndex(-1);
    pl->addWidget(cmbPeriodo);

    auto* niveis = new QGroupBox(QStringLiteral("Totalizar pelo Nível"), this);
    auto* nl = new QVBoxLayout(niveis);
    lista = new QListWidget(niveis);
    lista->setObjectName(QStringLiteral("lista"));
    for (int n = 1; n <= 8; ++n) {
        auto* item = new QListWidgetItem(QStringLiteral("N%1").arg(n), lista);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    lista->setFixedWidth(110);
    nl->addWidget(lista);

    auto* opcionais = new QGroupBox(QStringLiteral("Filtros Opcionais"), this);
    auto* ol = new QVBoxLayout(opcionais);

    auto* entidade = new QWidget(opcionais);
    auto* el = new QHBoxLayout(entidade);
    el->setContentsMargins(0, 0, 0, 0);
    el->addWidget(new QLabel(QStringLiteral("Entidade"), entidade));
    editempresa = new QLineEdit(entidade);
    editempresa->setObjectName(QStringLiteral("editempresa"));
    editempresa->setFixedWidth(60);
    el->addWidget(editempresa);
    SpeedButton4 = botaoPesquisa(entidade, QStringLiteral("SpeedButton4"), QStringLiteral("Consulta tabela de Entidades"));
    el->addWidget(SpeedButton4);
    LABELEMPRESA = new QLabel(QStringLiteral("???"), entidade);
    LABELEMPRESA->setObjectName(QStringLiteral("LABELEMPRESA"));
    el->addWidget(LABELEMPRESA, 1);
    ol->addWidget(entidade);

    auto* fonte = new QGroupBox(QStringLiteral("Fonte Recurso"), opcionais);
    auto* fg = new QGridLayout(fonte);
    lblIduso = new QLabel(QStringLiteral("Idusp:"), fonte);
    Ediduso = edit(fonte, QStringLiteral("Ediduso"));
    SpeedButton1 = botaoPesquisa(fonte, QStringLiteral("SpeedButton1"));
    EdFRG = edit(fonte, QStringLiteral("EdFRG"));
    SpeedButton2 = botaoPesquisa(fonte, QStringLiteral("SpeedButton2"));
    EdFRC = edit(fonte, QStringLiteral("EdFRC"));
    SpeedButton3 = botaoPesquisa(fonte, QStringLiteral("SpeedButton3"));
    lblFonro = new QLabel(QStringLiteral("Detalh."), fonte);
    lblFonro->setObjectName(QStringLiteral("lblFonro"));
    EdFonro = edit(fonte, QStringLiteral("EdFonro"));
    btnFonro = botaoPesquisa(fonte, QStringLiteral("btnFonro"));
    const struct {
        QWidget* rotulo;
        QLineEdit* edit;
        QToolButton* botao;
    } linhas[] = {
        {lblIduso, Ediduso, SpeedButton1},
        {new QLabel(QStringLiteral("Grupo:"), fonte), EdFRG, SpeedButton2},
        {new QLabel(QStringLiteral("Código:"), fonte), EdFRC, SpeedButton3},
        {lblFonro, EdFonro, btnFonro},
    };
    for (int i = 0; i < 4; ++i) {
        fg->addWidget(linhas[i].rotulo, 0, i * 3);
        fg->addWidget(linhas[i].edit, 0, i * 3 + 1);
        fg->addWidget(linhas[i].botao, 0, i * 3 + 2);
    }
    fg->setColumnStretch(12, 1);
    ol->addWidget(fonte);

    auto* receita = new QGroupBox(QStringLiteral("Código da Receita"), opcionais);
    auto* rl = new QHBoxLayout(receita);
    edtCodre = new QLineEdit(receita);
    edtCodre->setObjectName(QStringLiteral("edtCodre"));
    edtCodre->setInputMask(mascaraQt(QStringLiteral("9999.99.99.99")));
    edtCodre->setFixedWidth(150);
    rl->addWidget(edtCodre);
    rl->addStretch(1);
    ol->addWidget(receita);
    ol->addStretch(1);

    auto* meio = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(periodo);
    esquerda->addWidget(niveis, 1);
    meio->addLayout(esquerda);
    meio->addWidget(opcionais, 1);

    BtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtnImprimir->setObjectName(QStringLiteral("BtnImprimir"));
    btncancel = new QPushButton(QStringLiteral("Cancela&r"), this);
    btncancel->setObjectName(QStringLiteral("btncancel"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtnImprimir);
    botoes->addWidget(btncancel);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 8);
    raiz->addWidget(faixa);
    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(8, 4, 8, 0);
    corpo->addLayout(meio, 1);
    corpo->addLayout(botoes);
    raiz->addLayout(corpo, 1);
    resize(640, 400);

    editempresa->installEventFilter(this);
    edtCodre->installEventFilter(this);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFrmComparaReceitaBim::BtnImprimirClick);
    connect(btncancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(editempresa, &QLineEdit::editingFinished, this, [this] {
        if (!m_pesquisando)
            editempresaExit2();
    });
    connect(SpeedButton4, &QToolButton::clicked, this, &TFrmComparaReceitaBim::SpeedButton4Click2);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFrmComparaReceitaBim::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFrmComparaReceitaBim::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TFrmComparaReceitaBim::SpeedButton3Click);
    connect(btnFonro, &QToolButton::clicked, this, &TFrmComparaReceitaBim::btnFonroClick);
}

TFrmComparaReceitaBim::~TFrmComparaReceitaBim()
{
    // FormDestroy: the data module goes with the window.
    _dmComparaReceitaBim.reset();
}

void TFrmComparaReceitaBim::showEvent(QShowEvent* event)
{
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
    TForm::showEvent(event);
}

void TFrmComparaReceitaBim::FormShow()
{
    TDM::CaptionForm(this);
    _dmComparaReceitaBim = std::make_unique<TdmComparaReceitaBim>();
    _dmComparaReceitaBim->criaAguarde = []() -> std::shared_ptr<void> {
        auto janela = std::make_shared<TfrmAguardeVista>();
        janela->show();
        janela->repaint();
        QCoreApplication::processEvents();
        return janela;
    };
    _dmComparaReceitaBim->iniciaForm();
    if (DM) {
        const QString mascara = DM->QRCliente.Active()
                                    ? DM->QRCliente.FieldByName(QStringLiteral("MASCARA_RECEITA")).AsString()
                                    : QString();
        if (!mascara.trimmed().isEmpty()) {
            QString m = mascara.trimmed();
            m.replace(QLatin1Char('0'), QLatin1Char('9'));
            edtCodre->setInputMask(TFrmComparaReceitaBim_::mascaraQt(m));
        }
    }
    const bool detalhe = Usa_Detalhamento_Fonte();
    lblFonro->setVisible(detalhe);
    EdFonro->setVisible(detalhe);
    btnFonro->setVisible(detalhe);
    lblFonro->setText(QStringLiteral("Fr.Detalhe"));
}

bool TFrmComparaReceitaBim::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == editempresa || watched == edtCodre) && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Down:
            focusNextChild();
            return true;
        case Qt::Key_Up:
            focusPreviousChild();
            return true;
        default: break;
        }
        // The revenue code takes digits and backspace only.
        if (watched == edtCodre && !k->text().isEmpty() && k->key() != Qt::Key_Backspace) {
            const QChar c = k->text().at(0);
            if (c.isPrint() && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
                return true;
        }
    }
    return TForm::eventFilter(watched, event);
}

void TFrmComparaReceitaBim::BtnImprimirClick()
{
    using namespace TFrmComparaReceitaBim_;
    if (cmbPeriodo->currentIndex() < 0) {
        aviso(QStringLiteral("Período deve ser informado!"), this);
        return;
    }
    if (editempresa->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Empresa deve ser informada!"), this);
        return;
    }
    QStringList escolhidos;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->checkState() == Qt::Checked)
            escolhidos << lista->item(i)->text();
    if (escolhidos.isEmpty()) {
        aviso(QStringLiteral("Especifique pelo menos um totalizador!"), this);
        lista->setFocus();
        return;
    }
    if (!_dmComparaReceitaBim) {
        _dmComparaReceitaBim = std::make_unique<TdmComparaReceitaBim>();
        _dmComparaReceitaBim->iniciaForm();
    }
    TdmComparaReceitaBim::TFiltros& f = _dmComparaReceitaBim->filtros;
    f.periodo = cmbPeriodo->currentData().toString();
    f.entidade = editempresa->text().trimmed();
    f.codre = Somente_Numeros(edtCodre->text()).trimmed();
    f.listaEscolhidos = &escolhidos;
    f.FONINDUSO = Ediduso->text();
    f.FONGRUPO = EdFRG->text();
    f.FONCODIGO = EdFRC->text();
    f.FONRO = EdFonro->text();
    struct Solta {
        TdmComparaReceitaBim::TFiltros& f;
        ~Solta() { f.listaEscolhidos = nullptr; }
    } solta{f};
    _dmComparaReceitaBim->botaoImprimir();
}

bool TFrmComparaReceitaBim::pesquisaEmpresa(QString& empresa, QString& nome)
{
    return TFrmPesquisaEmpresa::Escolher(this, empresa, nome);
}

void TFrmComparaReceitaBim::SpeedButton4Click2()
{
    // The picker takes the focus from the edit: that is no exit of it.
    m_pesquisando = true;
    QString empresa, nome;
    if (pesquisaEmpresa(empresa, nome)) {
        editempresa->setText(empresa);
        LABELEMPRESA->setText(nome);
    }
    if (editempresa->isEnabled())
        editempresa->setFocus();
    m_pesquisando = false;
}

void TFrmComparaReceitaBim::editempresaExit2()
{
    const QString codigo = editempresa->text().trimmed();
    if (codigo.isEmpty()) {
        LABELEMPRESA->clear();
        return;
    }
    bool numero = false;
    const qint64 empresa = codigo.toLongLong(&numero);
    bool achou = false;
    if (numero && _dmComparaReceitaBim) {
        TFDQuery& q = _dmComparaReceitaBim->sqlBusca;
        q.Close();
        q.setSQL(QStringLiteral("select nome from TABEMPRESA where empresa = :EMPRESA"));
        q.ParamByName(QStringLiteral("EMPRESA")).setAsLargeInt(empresa);
        q.Open();
        if (!q.IsEmpty()) {
            achou = true;
            LABELEMPRESA->setText(q.FieldByName(QStringLiteral("NOME")).AsString());
        }
        q.Close();
    }
    if (!achou) {
        LABELEMPRESA->clear();
        SpeedButton4Click2();
    }
}

TFrmComparaReceitaBim::TPesquisaFonte TFrmComparaReceitaBim::PesquisaIduso()
{
    return {QStringLiteral("Localiza FONIDUSO"), QStringLiteral(" FONINDUSO "), QStringLiteral(" DESCRICAO "),
            QStringLiteral(" FONINDUSO AS CODIGO, DESCRICAO ")};
}

TFrmComparaReceitaBim::TPesquisaFonte TFrmComparaReceitaBim::PesquisaGrupo()
{
    return {QStringLiteral("Localiza FONGRUPO"), QStringLiteral(" FONGRUPO "), QStringLiteral(" FONGRUPODESC "),
            QStringLiteral(" FONGRUPO AS CODIGO, FONGRUPODESC AS DESCRICAO ")};
}

TFrmComparaReceitaBim::TPesquisaFonte TFrmComparaReceitaBim::PesquisaCodigo()
{
    return {QStringLiteral("Localiza FONCODIGO"), QStringLiteral(" FONCODIGO "), QStringLiteral(" FONCODIGODESC "),
            QStringLiteral(" FONCODIGO AS CODIGO, FONCODIGODESC AS DESCRICAO ")};
}

TFrmComparaReceitaBim::TPesquisaFonte TFrmComparaReceitaBim::PesquisaFonro()
{
    return {QStringLiteral("Localiza DETALHAMENTO "), QStringLiteral("FONRO"), QStringLiteral("DESCRICAO"),
            QStringLiteral(" FONRO AS CODIGO, DESCRICAO ")};
}

bool TFrmComparaReceitaBim::pesquisaCodigo(const TPesquisaFonte& pesquisa, QString& codigo)
{
    Tfrmpesquisa janela(this, DM ? &DM->Conexao : nullptr);
    janela.Tag = 8;
    janela.Titulo = pesquisa.titulo;
    janela.TABELA = pesquisa.tabela;
    janela.CAMPO = pesquisa.campo;
    janela.MostraCampos = pesquisa.mostraCampos;
    if (janela.exec() != QDialog::Accepted || !janela.query1.Active() || janela.query1.IsEmpty())
        return false;
    codigo = janela.query1.FieldByName(QStringLiteral("CODIGO")).AsString();
    return true;
}

void TFrmComparaReceitaBim::pesquisaFonte(const TPesquisaFonte& pesquisa, QLineEdit* edit, QWidget* proximo)
{
    QString codigo;
    if (pesquisaCodigo(pesquisa, codigo)) {
        edit->setText(codigo);
        if (proximo)
            proximo->setFocus();
    } else {
        edit->clear();
        edit->setFocus();
    }
}

void TFrmComparaReceitaBim::SpeedButton1Click() { pesquisaFonte(PesquisaIduso(), Ediduso, EdFRG); }
void TFrmComparaReceitaBim::SpeedButton2Click() { pesquisaFonte(PesquisaGrupo(), EdFRG, EdFRC); }
void TFrmComparaReceitaBim::SpeedButton3Click() { pesquisaFonte(PesquisaCodigo(), EdFRC, nullptr); }
void TFrmComparaReceitaBim::btnFonroClick() { pesquisaFonte(PesquisaFonro(), EdFonro, nullptr); }
