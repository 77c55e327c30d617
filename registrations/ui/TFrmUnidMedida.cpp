#include "registrations/ui/TFrmUnidMedida.h"
#include "registrations/ui/AcaoJanela.h"

#include "core/Configuracao.h"
#include "core/ui/TAplicacao.h"
#include "core/TDM.h"
#include "platform/ini/TIniFile.h"
#include "platform/os/IShell.h"
#include "registrations/TdmUnidMedida.h"
#include "registrations/ui/TGradeCadastro.h"
#include "registrations/ui/TModeloGradeCadastro.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

namespace TFrmUnidMedida_ {

const char* const kUnidades[] = {
    "adesivo", "ampola", "ano", "bandeja", "bastão", "bisnaga", "bloco", "balde", "blister", "bolsa", "bobina",
    "bombona", "botijão", "barra", "cápsula", "carretel", "cartela", "cento", "chapa", "custo hora improdutiva",
    "custo hora produtiva", "cilindro", "conjunto", "centimetro", "centimetro/coluna", "cone", "coleção",
    "comprimido", "cartucho", "carga", "caixa", "dia", "dose", "drágea", "dúzia", "por eixo", "embalagem",
    "envelope", "estojo", "frasco-ampola", "fardo", "fita", "folha", "flaconete", "frasco", "feixe", "faixa.mês",
    "grama", "galão", "gigabyte", "garrafa", "hora", "hectare", "jogo", "quilocaloria", "quilograma",
    "quilo.quilometro", "kit", "quilômetro", "quilômetro quadrado", "quilometro rodado", "quilowatt-hora",
    "quilowatt-pico", "litro", "libra", "litro diluido", "lata", "litro.quilometro", "metro", "metro quadrado",
    "metro quadrado.mes", "quadrado.quilometro", "metro cúbico", "cubico.quilometro", "megabyte", "micrograma",
    "meada", "mês", "miligrama", "milheiro", "minuto", "mililitro", "molho", "metro.mês", "megawatt-hora", "novelo",
    "pacote", "par", "passageiro", "peça", "ponto de função", "página", "posto", "pote", "ponto", "rodada", "refil",
    "rolo", "rolete", "resma", "saco", "sachê", "seção", "semestre", "semana", "seringa", "serviço", "supositorio",
    "tonelada", "tubo", "tubete", "terabyte", "tira", "talão", "tambor", "tonel", "turno", "teste", "taxa",
    "tonelada.quilometro", "unidade", "unidade.mês", "unidade.quilometro", "vidro", "viagem"};

TColunaGrade coluna(const char* campo, const char* titulo, bool editavel, int largura)
{
    TColunaGrade c;
    c.Campo = QLatin1String(campo);
    c.Titulo = QString::fromUtf8(titulo);
    c.Editavel = editavel;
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

QLineEdit* edit(const char* nome, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(nome));
    return e;
}

} // namespace TFrmUnidMedida_

QStringList TFrmUnidMedida::TabelaUnidadesTCE()
{
    QStringList linhas{QStringLiteral("Código\tDescrição")};
    int codigo = 1;
    for (const char* d : TFrmUnidMedida_::kUnidades)
        linhas << QString::asprintf("%.3d", codigo++) + QLatin1Char('\t') + QString::fromUtf8(d);
    linhas << QStringLiteral("999\toutras");
    return linhas;
}

QString TFrmUnidMedida::EnderecoTabelaUnidades()
{
    // The court's portal may move: its address is the installation's.
    const TIniFile ini(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
    QString base = ini.ReadString(QStringLiteral("SICOM"), QStringLiteral("PortalTabelas"),
                                  Endereco_Portal_SICOM());
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/tabelas/2025/tabela-de-unidade-de-medida/");
}

TFrmUnidMedida::TFrmUnidMedida(QWidget* parent) : TForm(parent)
{
    using namespace TFrmUnidMedida_;
    setObjectName(QStringLiteral("FrmUnidMedida"));
    setWindowTitle(QStringLiteral("Unidades de Medida"));

    auto* titulo = new QLabel(QStringLiteral("   Unidades de Medida"), this);
    titulo->setObjectName(QStringLiteral("pnlTitulo"));
    QFont fonte = titulo->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + 4);
    titulo->setFont(fonte);

    auto* pesquisa = new QWidget(this);
    auto* g = new QGridLayout(pesquisa);
    edtSiglaKWIM = edit("edtSiglaKWIM", pesquisa);
    edtDescricao = edit("edtDescricao", pesquisa);
    edtDescricao->setMaxLength(8);
    edtSiglaTCE = edit("edtSiglaTCE", pesquisa);
    const std::pair<const char*, QLineEdit*> campos[] = {
        {"Sigla KWIM", edtSiglaKWIM}, {"Descrição", edtDescricao}, {"Sigla TCE", edtSiglaTCE}};
    int col = 0;
    for (const auto& [rotulo, e] : campos) {
        auto* l = new QLabel(QString::fromUtf8(rotulo), pesquisa);
        l->setBuddy(e);
        g->addWidget(l, 0, col);
        g->addWidget(e, 1, col++);
        e->installEventFilter(this);
    }
    btnPesquisar = botao("btnPesquisar", QStringLiteral("Pesquisar"), pesquisa);
    g->addWidget(btnPesquisar, 1, col);
    g->setColumnStretch(col + 1, 1);

    grdContrato = new TGradeCadastro(this);
    grdContrato->setObjectName(QStringLiteral("grdContrato"));
    TColunaGrade siglaTce = coluna("SIGLA_TCE", "Sigla TCE", true, 90);
    siglaTce.Exibe = [this](const TField& campo, const Variant& valor) {
        if (!_dmUnidMedida || !_dmUnidMedida->TresDigitos)
            return campo.displayTextOf(valor);
        return TdmUnidMedida::TresAlgarismos(campo.asStringOf(valor));
    };
    grdContrato->DefineColunas(
        {coluna("SIGLA", "Sigla KWIM", false, 100), coluna("DESCRICAO", "Descrição", false, 300), siglaTce});
    grdContrato->DefineZebrado(true);
    grdContrato->Modelo()->DefineCoresZebra(QColor(234, 244, 234), palette().color(QPalette::Base),
                                            QColor(255, 204, 102));

    MemoListUnidTCE = new QPlainTextEdit(this);
    MemoListUnidTCE->setObjectName(QStringLiteral("MemoListUnidTCE"));
    MemoListUnidTCE->setReadOnly(true);
    MemoListUnidTCE->setPlainText(TabelaUnidadesTCE().join(QLatin1Char('\n')));
    MemoListUnidTCE->setMaximumWidth(280);
    auto* meio = new QHBoxLayout;
    meio->addWidget(grdContrato, 1);
    meio->addWidget(MemoListUnidTCE);

    url_unidade_tce = new QLabel(this);
    url_unidade_tce->setObjectName(QStringLiteral("url_unidade_tce"));
    url_unidade_tce->setText(QStringLiteral("<a href=\"#\">Tabela de Unidade de Medida</a>"));
    url_unidade_tce->setCursor(Qt::PointingHandCursor);
    connect(url_unidade_tce, &QLabel::linkActivated, this,
            [this] { executa(&TFrmUnidMedida::url_unidade_tceClick); });

    BtnOk = botao("BtnOk", QStringLiteral("&Salvar"), this);
    BtnCancel = botao("BtnCancel", QStringLiteral("Cancela&r"), this);
    BtnSair = botao("BtnSair", QStringLiteral("Sair (Esc)"), this);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(TGradeCadastro::Legenda(this));
    rodape->addWidget(url_unidade_tce);
    rodape->addStretch(1);
    rodape->addWidget(BtnOk);
    rodape->addWidget(BtnCancel);
    rodape->addWidget(BtnSair);

    auto* v = new QVBoxLayout(this);
    v->addWidget(titulo);
    v->addWidget(pesquisa);
    v->addLayout(meio, 1);
    v->addLayout(rodape);
    resize(950, 600);

    connect(btnPesquisar, &QPushButton::clicked, this, [this] { executa(&TFrmUnidMedida::btnPesquisarClick); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { executa(&TFrmUnidMedida::BtnOkClick); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { executa(&TFrmUnidMedida::BtnCancelClick); });
    connect(BtnSair, &QPushButton::clicked, this, [this] { fecha(); });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, BtnSair, &QPushButton::click);
}

TFrmUnidMedida::~TFrmUnidMedida() { liberaModulo(); }

void TFrmUnidMedida::executa(void (TFrmUnidMedida::*acao)())
{
    ExecutaAcao(this, acao);
}

void TFrmUnidMedida::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!event->spontaneous())
        executa(&TFrmUnidMedida::FormShow);
}

void TFrmUnidMedida::FormShow()
{
    if (!_dmUnidMedida) {
        _dmUnidMedida = std::make_unique<TdmUnidMedida>();
        grdContrato->DefineDataSet(&_dmUnidMedida->cdsUnidMedida);
    }
    _dmUnidMedida->iniciaForm();
    const bool tabela = _dmUnidMedida->Ano >= 2025;
    url_unidade_tce->setVisible(tabela);
    MemoListUnidTCE->setVisible(tabela);
}

void TFrmUnidMedida::btnPesquisarClick()
{
    if (!_dmUnidMedida)
        return;
    grdContrato->ConfirmaEdicao();
    _dmUnidMedida->pesquisar(edtSiglaKWIM->text(), edtDescricao->text(), edtSiglaTCE->text());
}

void TFrmUnidMedida::BtnOkClick()
{
    if (!_dmUnidMedida)
        return;
    grdContrato->ConfirmaEdicao();
    _dmUnidMedida->salvar();
}

void TFrmUnidMedida::BtnCancelClick()
{
    if (!_dmUnidMedida)
        return;
    grdContrato->DescartaEdicao();
    _dmUnidMedida->cancelar();
}

void TFrmUnidMedida::url_unidade_tceClick() { Shell().Abre(EnderecoTabelaUnidades()); }

bool TFrmUnidMedida::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress
        && (watched == edtSiglaKWIM || watched == edtDescricao || watched == edtSiglaTCE)) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            btnPesquisar->click();
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}

void TFrmUnidMedida::closeEvent(QCloseEvent* event)
{
    TForm::closeEvent(event);
    if (event->isAccepted())
        liberaModulo();
}

void TFrmUnidMedida::liberaModulo()
{
    if (grdContrato)
        grdContrato->DefineDataSet(nullptr);
    _dmUnidMedida.reset();
}

void TFrmUnidMedida::fecha()
{
    FechaJanela(this);
}
