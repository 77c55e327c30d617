#include "registrations/ui/TFrmImpRotaEscolar.h"
#include "registrations/ui/AcaoJanela.h"

#include "core/FuncoesMensagens.h"
#include "core/ui/TAplicacao.h"
#include "registrations/TdmRotasEscolares.h"
#include "registrations/ui/TFrmPesqVeiculo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace TFrmImpRotaEscolar_ {

const QStringList kMeses = {
    QStringLiteral("01-Janeiro"), QStringLiteral("02-Fevereiro"), QStringLiteral("03-Março"),
    QStringLiteral("04-Abril"),   QStringLiteral("05-Maio"),      QStringLiteral("06-Junho"),
    QStringLiteral("07-Julho"),   QStringLiteral("08-Agosto"),    QStringLiteral("09-Setembro"),
    QStringLiteral("10-Outubro"), QStringLiteral("11-Novembro"),  QStringLiteral("12-Dezembro")};

QComboBox* combo(const char* nome, const QStringList& itens, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(nome));
    c->addItems(itens);
    return c;
}

} // namespace TFrmImpRotaEscolar_

TFrmImpRotaEscolar::TFrmImpRotaEscolar(QWidget* parent) : TForm(parent)
{
    using namespace TFrmImpRotaEscolar_;
    setObjectName(QStringLiteral("FrmImpRotaEscolar"));
    setWindowTitle(QStringLiteral("Impressão de Rotas Escolares"));
    EscolheVeiculo = [](QWidget* pai, QString& placa) { return TFrmPesqVeiculo::Escolher(pai, placa); };

    auto* v = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("  Transporte Escolar"), this);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    v->addWidget(titulo);

    auto* g = new QGridLayout;
    cbMesInicial = combo("cbMesInicial", kMeses, this);
    cbMesFinal = combo("cbMesFinal", kMeses, this);
    cbMesFinal->setCurrentIndex(11);
    edtPlaca = new QLineEdit(this);
    edtPlaca->setObjectName(QStringLiteral("edtPlaca"));
    edtPlaca->setMaxLength(7);
    connect(edtPlaca, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString maiusculo = t.toUpper();
        if (maiusculo == t)
            return;
        const int pos = edtPlaca->cursorPosition();
        edtPlaca->setText(maiusculo);
        edtPlaca->setCursorPosition(pos);
    });
    btnPesqVeiculo = new QToolButton(this);
    btnPesqVeiculo->setObjectName(QStringLiteral("btnPesqVeiculo"));
    btnPesqVeiculo->setText(QStringLiteral("..."));
    cbTurnos = combo("cbTurnos", TdmRotasEscolares::Turnos(), this);
    cbTurnos->setCurrentIndex(-1);
    g->addWidget(new QLabel(QStringLiteral("Período"), this), 0, 0, 1, 2);
    g->addWidget(cbMesInicial, 1, 0);
    g->addWidget(cbMesFinal, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Veículo (Placa)"), this), 0, 2);
    auto* placa = new QHBoxLayout;
    placa->addWidget(edtPlaca);
    placa->addWidget(btnPesqVeiculo);
    g->addLayout(placa, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Turnos"), this), 0, 3);
    g->addWidget(cbTurnos, 1, 3);
    v->addLayout(g);

    auto* escola = new QGroupBox(QStringLiteral("Dados do Estabelecimento de Ensino"), this);
    auto* fe = new QFormLayout(escola);
    edtNome = new QLineEdit(escola);
    edtNome->setObjectName(QStringLiteral("edtNome"));
    edtLocalidade = new QLineEdit(escola);
    edtLocalidade->setObjectName(QStringLiteral("edtLocalidade"));
    fe->addRow(QStringLiteral("Nome"), edtNome);
    fe->addRow(QStringLiteral("Localidade"), edtLocalidade);
    v->addWidget(escola);

    auto* botoes = new QHBoxLayout;
    btnImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnSair = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    for (QPushButton* b : {btnImprimir, btnSair})
        b->setAutoDefault(false);
    botoes->addStretch(1);
    botoes->addWidget(btnImprimir);
    botoes->addWidget(btnSair);
    v->addLayout(botoes);

    for (QWidget* w : std::initializer_list<QWidget*>{cbMesFinal, edtPlaca, edtNome, edtLocalidade})
        w->installEventFilter(this);
    connect(btnImprimir, &QPushButton::clicked, this, [this] { executa([this] { btnImprimirClick(); }); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnPesqVeiculo, &QToolButton::clicked, this, [this] { executa([this] { btnPesqVeiculoClick(); }); });
    resize(620, 260);
}

TFrmImpRotaEscolar::~TFrmImpRotaEscolar() = default;

void TFrmImpRotaEscolar::executa(const std::function<void()>& acao)
{
    ExecutaAcao(this, acao);
}

void TFrmImpRotaEscolar::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!event->spontaneous() && !m_dm)
        m_dm = std::make_unique<TdmRotasEscolares>();
}

QString TFrmImpRotaEscolar::Parametro() const
{
    return TdmRotasEscolares::ParametroListagem(cbMesInicial->currentIndex() + 1, cbMesFinal->currentIndex() + 1,
                                                edtPlaca->text(), cbTurnos->currentIndex() >= 0 ? cbTurnos->currentText()
                                                                                                : QString(),
                                                edtNome->text(), edtLocalidade->text());
}

void TFrmImpRotaEscolar::btnImprimirClick()
{
    if (!m_dm)
        m_dm = std::make_unique<TdmRotasEscolares>();
    m_dm->imprimir(Parametro());
}

bool TFrmImpRotaEscolar::cbMesFinalExit()
{
    if (cbMesFinal->currentIndex() >= cbMesInicial->currentIndex())
        return true;
    Mostra_Mensagem(QStringLiteral("Mês Final não pode ser menor que o Mês Inicial!"), mtInformation, {mbOK});
    cbMesFinal->setFocus();
    return false;
}

void TFrmImpRotaEscolar::edtPlacaExit()
{
    if (!m_dm)
        m_dm = std::make_unique<TdmRotasEscolares>();
    if (!m_dm->PlacaExiste(edtPlaca->text()))
        btnPesqVeiculoClick();
}

void TFrmImpRotaEscolar::btnPesqVeiculoClick()
{
    QString placa;
    if (EscolheVeiculo && EscolheVeiculo(this, placa))
        edtPlaca->setText(placa);
    edtPlaca->setFocus();
}

bool TFrmImpRotaEscolar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == cbMesFinal)
            QMetaObject::invokeMethod(
                this, [this] { executa([this] { cbMesFinalExit(); }); }, Qt::QueuedConnection);
        else if (watched == edtPlaca)
            QMetaObject::invokeMethod(
                this, [this] { executa([this] { edtPlacaExit(); }); }, Qt::QueuedConnection);
    }
    if (event->type() == QEvent::KeyPress && (watched == edtNome || watched == edtLocalidade)) {
        const auto* k = static_cast<QKeyEvent*>(event);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (enter || k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) {
            (watched == edtNome ? edtLocalidade : edtNome)->setFocus();
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}
