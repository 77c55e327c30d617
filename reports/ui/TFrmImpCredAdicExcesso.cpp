#include "reports/ui/TFrmImpCredAdicExcesso.h"

#include "controls/ui/TEvDateEdit.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "core/ui/TFrmPesquisaEmpresa.h"
#include "core/ui/TfrmAguardeVista.h"
#include "reports/TDmRelatorios.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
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
#include <memory>

namespace TFrmImpCredAdicExcesso_ {

const char* const kMeses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                              "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

// Frees the wait window however the print ends.
struct Aguarde {
    std::unique_ptr<TfrmAguardeVista> janela = std::make_unique<TfrmAguardeVista>();
    Aguarde()
    {
        janela->show();
        janela->repaint();
    }
};

} // namespace TFrmImpCredAdicExcesso_

TFrmImpCredAdicExcesso::TFrmImpCredAdicExcesso(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("FrmImpCredAdicExcesso"));

    auto* periodo = new QGroupBox(QStringLiteral("Período"), this);
    auto* pl = new QHBoxLayout(periodo);
    pl->addWidget(new QLabel(QStringLiteral("De:"), periodo));
    edtDe = new TEvDateEdit(periodo);
    edtDe->setObjectName(QStringLiteral("edtDe"));
    pl->addWidget(edtDe);
    pl->addWidget(new QLabel(QStringLiteral("Até:"), periodo));
    edtAte = new TEvDateEdit(periodo);
    edtAte->setObjectName(QStringLiteral("edtAte"));
    pl->addWidget(edtAte);
    cmbMes = new QComboBox(periodo);
    cmbMes->setObjectName(QStringLiteral("cmbMes"));
    cmbMes->addItem(QString(), QString());
    for (int m = 1; m <= 12; ++m) {
        const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        cmbMes->addItem(mm + QStringLiteral(" - ") + QString::fromUtf8(TFrmImpCredAdicExcesso_::kMeses[m - 1]), mm);
    }
    cmbMes->setCurrentIndex(0);
    pl->addWidget(cmbMes);

    chkFonteDetalhe = new QCheckBox(QStringLiteral("Exibir Fonte Detalhada?"), this);
    chkFonteDetalhe->setObjectName(QStringLiteral("chkFonteDetalhe"));

    auto* escolha = new QGroupBox(this);
    escolha->setObjectName(QStringLiteral("REntidade"));
    auto* el = new QHBoxLayout(escolha);
    rbConsolidado = new QRadioButton(QStringLiteral("Consolidado"), escolha);
    rbEntidade = new QRadioButton(QStringLiteral("Entidade  "), escolha);
    auto* grupo = new QButtonGroup(escolha);
    grupo->addButton(rbConsolidado, 0);
    grupo->addButton(rbEntidade, 1);
    el->addWidget(rbConsolidado);
    el->addWidget(rbEntidade);
    el->addStretch(1);
    rbConsolidado->setChecked(true);

    pnEntidade = new QWidget(this);
    pnEntidade->setObjectName(QStringLiteral("pnEntidade"));
    auto* nl = new QHBoxLayout(pnEntidade);
    nl->setContentsMargins(0, 0, 0, 0);
    nl->addWidget(new QLabel(QStringLiteral("Entidade"), pnEntidade));
    editempresa = new QLineEdit(pnEntidade);
    editempresa->setObjectName(QStringLiteral("editempresa"));
    editempresa->setMaximumWidth(70);
    // Only digits: what is typed here reaches the statement as a number.
    editempresa->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), editempresa));
    editempresa->installEventFilter(this);
    nl->addWidget(editempresa);
    SpeedButton5 = new QToolButton(pnEntidade);
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    SpeedButton5->setText(QStringLiteral("..."));
    SpeedButton5->setToolTip(QStringLiteral("Consulta tabela de Entidades"));
    SpeedButton5->setFocusPolicy(Qt::NoFocus);
    nl->addWidget(SpeedButton5);
    LABELEMPRESA = new QLabel(QStringLiteral("???"), pnEntidade);
    LABELEMPRESA->setObjectName(QStringLiteral("LABELEMPRESA"));
    nl->addWidget(LABELEMPRESA, 1);
    pnEntidade->setVisible(false);

    BtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtnImprimir->setObjectName(QStringLiteral("BtnImprimir"));
    BtnImprimir->setAutoDefault(false);
    btncancel = new QPushButton(QStringLiteral("Cancela&r"), this);
    btncancel->setObjectName(QStringLiteral("btncancel"));
    btncancel->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtnImprimir);
    botoes->addWidget(btncancel);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(periodo);
    raiz->addWidget(chkFonteDetalhe);
    raiz->addWidget(escolha);
    raiz->addWidget(pnEntidade);
    raiz->addStretch(1);
    raiz->addLayout(botoes);
    resize(520, 260);

    connect(cmbMes, &QComboBox::currentIndexChanged, this, [this] { cmbMesChange(); });
    connect(grupo, &QButtonGroup::idClicked, this, [this] { REntidadeClick(); });
    connect(SpeedButton5, &QToolButton::clicked, this, &TFrmImpCredAdicExcesso::SpeedButton5Click);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFrmImpCredAdicExcesso::BtnImprimirClick);
    connect(btncancel, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmImpCredAdicExcesso::~TFrmImpCredAdicExcesso() = default;

void TFrmImpCredAdicExcesso::showEvent(QShowEvent* e)
{
    TForm::showEvent(e);
    TDM::CaptionForm(this);
}

int TFrmImpCredAdicExcesso::REntidadeItemIndex() const
{
    return rbEntidade->isChecked() ? 1 : (rbConsolidado->isChecked() ? 0 : -1);
}

void TFrmImpCredAdicExcesso::cmbMesChange()
{
    const QString mes = cmbMes->currentData().toString();
    if (mes.isEmpty()) {
        edtDe->setText(QString());
        edtAte->setText(QString());
        return;
    }
    const QString ano = _dmRelatorios ? _dmRelatorios->EXERCICIO : QString();
    edtDe->setText(QStringLiteral("01/") + mes + QLatin1Char('/') + ano);
    edtAte->setText(QString::number(Ultimo_Dia_Mes(mes.toInt(), ano.toInt())) + QLatin1Char('/') + mes
                    + QLatin1Char('/') + ano);
}

void TFrmImpCredAdicExcesso::REntidadeClick()
{
    pnEntidade->setVisible(REntidadeItemIndex() == 1);
}

bool TFrmImpCredAdicExcesso::pesquisaEmpresa(QString& empresa, QString& nome)
{
    return TFrmPesquisaEmpresa::Escolher(this, empresa, nome);
}

void TFrmImpCredAdicExcesso::SpeedButton5Click()
{
    // The picker takes the focus from the edit: that is no exit of it.
    m_pesquisando = true;
    QString empresa, nome;
    if (pesquisaEmpresa(empresa, nome)) {
        editempresa->setText(empresa);
        LABELEMPRESA->setText(nome);
    }
    if (editempresa->isEnabled() && editempresa->isVisible())
        editempresa->setFocus();
    m_pesquisando = false;
}

void TFrmImpCredAdicExcesso::editempresaExit()
{
    if (!TFrmPesquisaEmpresa::MostraNome(editempresa->text(), LABELEMPRESA))
        SpeedButton5Click();
}

void TFrmImpCredAdicExcesso::BtnImprimirClick()
{
    if (!_dmRelatorios)
        return;
    TFrmImpCredAdicExcesso_::Aguarde aguarde;
    const bool umaEntidade = REntidadeItemIndex() == 1;
    _dmRelatorios->Execute_Creditos_Excesso(edtDe->DateText(), edtAte->DateText(), chkFonteDetalhe->isChecked(),
                                            umaEntidade ? editempresa->text() : QString(),
                                            umaEntidade ? LABELEMPRESA->text() : QString());
}

bool TFrmImpCredAdicExcesso::eventFilter(QObject* o, QEvent* e)
{
    if (o == editempresa) {
        if (e->type() == QEvent::FocusOut && !m_pesquisando) {
            editempresaExit();
        } else if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Down) {
                focusNextChild();
                return true;
            }
            if (k->key() == Qt::Key_Up) {
                focusPreviousChild();
                return true;
            }
        }
    }
    return TForm::eventFilter(o, e);
}
