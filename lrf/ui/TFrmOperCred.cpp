#include "lrf/ui/TFrmOperCred.h"

#include "controls/TDataSource.h"
#include "core/TDM.h"
#include "lrf/TdmOperCred.h"
#include "lrf/ui/MolduraLRF.h"
#include "controls/ui/TDBEdit.h"
#include "controls/ui/TDBMemo.h"
#include "platform/dataset/TField.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace TFrmOperCred_ {

// The questions in the window's order; a caption's parts (" / ") go on
// lines of their own.
const char* const kPerguntas[6] = {
    "Houve contratação de operação de crédito junto a instituição financeira que não atendeu às condições e limites / "
    "estabelecidos pelo artigo 33 da Lei Complementar n° 101/2000?",
    "Foram realizadas operações de crédito vedadas pelo artigo 37 da Lei Complementar n° 101/2000?",
    "Houve captação de recursos a título de antecipação de receita de tributo ou contribuição cujo fato gerador / "
    "ainda não tenha ocorrido, sem prejuízo do disposto no § 7° do artigo 150 da Constituição?",
    "Houve recebimento antecipado de valores de empresa em que o Poder Público detenha, direta ou / indiretamente, a "
    "maioria do capital social com direito à voto, salvo lucros e dividendos, na forma da legislação?",
    "Houve assunção direta de compromisso, confissão de dívida ou operação assemelhada, com fornecedor de bens, / "
    "mercadorias ou serviços,  mediante emissão, aceite ou aval de título de crédito, não se aplicando a empresas / "
    "estatais dependentes?",
    "Houve assunção de obrigação, sem autorização orçamentária, com fornecedores para pagamento a posteriori / de bens "
    "e serviços?",
};
const char* const kPrimeira2021 =
    "O artigo 33 da LC n° 101/2000 (LRF) estabelece que as contratações de operações de crédito atendam / às "
    "condições e limites estabelecidos. O município realizou contratação que contrariou esse dispositivo?";

QString linhas(const char* texto)
{
    return QString::fromUtf8(texto).replace(QStringLiteral(" / "), QStringLiteral("\n"));
}

} // namespace TFrmOperCred_

TFrmOperCred::TFrmOperCred(QWidget* parent) : TForm(parent)
{
    montaTela();
}

TFrmOperCred::~TFrmOperCred()
{
    m_fonte->setDataSet(nullptr);
}

void TFrmOperCred::montaTela()
{
    setObjectName(QStringLiteral("FrmOperCred"));
    setWindowTitle(QStringLiteral("Operações de Crédito"));
    resize(900, 640);
    m_fonte = new TDataSource(this);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(MolduraLRF::Titulo(this, QStringLiteral("  Operações de Crédito")));

    const auto pergunta = [&](QWidget* pai, QVBoxLayout* onde, int i) {
        auto* linha = new QWidget(pai);
        auto* l = new QHBoxLayout(linha);
        l->setContentsMargins(0, 2, 0, 2);
        m_perguntas[i] = new QLabel(TFrmOperCred_::linhas(TFrmOperCred_::kPerguntas[i]), linha);
        m_perguntas[i]->setObjectName(QStringLiteral("lbPergunta%1").arg(i + 1));
        l->addWidget(m_perguntas[i], 1);
        auto* grupo = new QButtonGroup(linha);
        m_sim[i] = new QRadioButton(QStringLiteral("Sim"), linha);
        m_sim[i]->setObjectName(QStringLiteral("radSim%1").arg(i + 1));
        m_nao[i] = new QRadioButton(QStringLiteral("Não"), linha);
        m_nao[i]->setObjectName(QStringLiteral("radNao%1").arg(i + 1));
        grupo->addButton(m_sim[i]);
        grupo->addButton(m_nao[i]);
        l->addWidget(m_sim[i]);
        l->addWidget(m_nao[i]);
        connect(m_sim[i], &QRadioButton::toggled, this, [this, i](bool marcado) {
            if (marcado)
                responde(i, 1);
        });
        connect(m_nao[i], &QRadioButton::toggled, this, [this, i](bool marcado) {
            if (marcado)
                responde(i, 2);
        });
        m_linhas[i] = linha;
        onde->addWidget(linha);
    };

    auto* contratacao = new QGroupBox(this);
    auto* lc = new QVBoxLayout(contratacao);
    pergunta(contratacao, lc, 0);
    auto* inst = new QHBoxLayout();
    inst->addWidget(new QLabel(QStringLiteral("Número da instituição financeira da operação de crédito contratada"),
                               contratacao));
    edtNumInstituicaoFinanceira = new TDBEdit(contratacao);
    edtNumInstituicaoFinanceira->setObjectName(QStringLiteral("edtNumInstituicaoFinanceira"));
    edtNumInstituicaoFinanceira->setMaxLength(3);
    edtNumInstituicaoFinanceira->setFixedWidth(60);
    edtNumInstituicaoFinanceira->installEventFilter(this);
    inst->addWidget(edtNumInstituicaoFinanceira);
    inst->addStretch(1);
    lc->addLayout(inst);
    lc->addWidget(new QLabel(QStringLiteral("Descrição da ocorrência em função da operação de crédito"), contratacao));
    memoDescricao = new TDBMemo(contratacao);
    memoDescricao->setObjectName(QStringLiteral("memoDescricao"));
    memoDescricao->setToolTip(QStringLiteral("Informe a ocorrência de cancelamento, amortização ou constituição de "
                                             "reserva, de acordo com o artigo 33 da Lei Complementar n°101/2000."));
    memoDescricao->setMaximumHeight(90);
    lc->addWidget(memoDescricao);
    raiz->addWidget(contratacao);

    auto* vedadas = new QGroupBox(QStringLiteral("OPERAÇÕES DE CRÉDITO VEDADAS"), this);
    auto* lv = new QVBoxLayout(vedadas);
    for (int i = 1; i < 6; ++i)
        pergunta(vedadas, lv, i);
    raiz->addWidget(vedadas);
    raiz->addStretch(1);

    auto* botoes = new QHBoxLayout();
    BtnOk = MolduraLRF::Botao(this, "BtnOk", QStringLiteral("&Salvar"));
    BtnSair = MolduraLRF::Botao(this, "BtnSair", QStringLiteral("Sair (Esc)"));
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnSair);
    botoes->addStretch(1);
    raiz->addLayout(botoes);

    edtNumInstituicaoFinanceira->setDataSource(m_fonte);
    edtNumInstituicaoFinanceira->setDataField(QStringLiteral("institFinanc"));
    memoDescricao->setDataSource(m_fonte);
    memoDescricao->setDataField(QStringLiteral("descricao"));
    connect(BtnOk, &QPushButton::clicked, this, &TFrmOperCred::BtnOkClick);
    connect(BtnSair, &QPushButton::clicked, this, &TFrmOperCred::BtnSairClick);
}

QRadioButton* TFrmOperCred::radSim(int pergunta) const { return m_sim[pergunta - 1]; }
QRadioButton* TFrmOperCred::radNao(int pergunta) const { return m_nao[pergunta - 1]; }
QLabel* TFrmOperCred::Pergunta(int pergunta) const { return m_perguntas[pergunta - 1]; }

void TFrmOperCred::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!m_iniciado) {
        m_iniciado = true;
        FormShow();
    }
}

void TFrmOperCred::FormShow()
{
    _dmOperCred = std::make_unique<TdmOperCred>();
    if (!DM->CdsCliente.Active())
        DM->CdsCliente.Open();
    if (DM->CdsCliente.FieldByName(QStringLiteral("MEXER")).AsString().trimmed().toInt() >= 2021)
        m_perguntas[0]->setText(TFrmOperCred_::linhas(TFrmOperCred_::kPrimeira2021));
    Abrir_Arquivo();
}

void TFrmOperCred::Abrir_Arquivo()
{
    _dmOperCred->carregaXML();
    m_fonte->setDataSet(&_dmOperCred->cdsDados);
    // "Sim" for an answer 1, otherwise "Não": checking stores the value, so a
    // new questionnaire answers 2 everywhere.
    for (int i = 0; i < 6; ++i) {
        const QString campo = TdmOperCred::Perguntas()[i];
        const bool sim = _dmOperCred->cdsDados.FieldByName(campo).AsString().trimmed() == QLatin1String("1");
        QRadioButton* marcar = sim ? m_sim[i] : m_nao[i];
        if (marcar->isChecked())
            responde(i, sim ? 1 : 2);
        else
            marcar->setChecked(true);
    }
    mostraVedadas(m_sim[1]->isChecked());
}

void TFrmOperCred::responde(int pergunta, int valor)
{
    if (!_dmOperCred)
        return;
    _dmOperCred->responde(TdmOperCred::Perguntas()[pergunta], valor);
    if (pergunta == 1)
        mostraVedadas(valor == 1);
}

void TFrmOperCred::mostraVedadas(bool mostra)
{
    for (int i = 2; i < 6; ++i)
        m_linhas[i]->setVisible(mostra);
}

void TFrmOperCred::BtnOkClick()
{
    if (_dmOperCred->salvar())
        return;
    if (QWidget* w = findChild<QWidget*>(_dmOperCred->ComponenteFocus); w && w->isEnabled() && w->isVisibleTo(this))
        w->setFocus(Qt::OtherFocusReason);
}

void TFrmOperCred::BtnSairClick()
{
    close();
}

void TFrmOperCred::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    TForm::keyPressEvent(event);
}

void TFrmOperCred::closeEvent(QCloseEvent* event)
{
    if (_dmOperCred) {
        _dmOperCred->sair();
        m_fonte->setDataSet(nullptr);
        _dmOperCred.reset();
    }
    TForm::closeEvent(event);
}

bool TFrmOperCred::eventFilter(QObject* objeto, QEvent* evento)
{
    // The institution is a number of up to three digits.
    if (objeto == edtNumInstituicaoFinanceira && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const QString t = tecla->text();
        if (t.size() == 1 && t[0].isPrint() && !(t[0] >= u'0' && t[0] <= u'9'))
            return true;
    }
    return TForm::eventFilter(objeto, evento);
}
