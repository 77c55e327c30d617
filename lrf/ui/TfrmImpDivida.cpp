#include "lrf/ui/TfrmImpDivida.h"

#include "core/TDM.h"
#include "core/ui/TFrmPesquisaEmpresa.h"
#include "lrf/TdmDadosLRF.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

TfrmImpDivida::TfrmImpDivida(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmImpDivida"));
    setWindowTitle(QStringLiteral(" DDC - Dívida Consolidada"));

    Titulo = new QLabel(QStringLiteral("  Dívida Consolidada"), this);
    Titulo->setObjectName(QStringLiteral("Titulo"));
    Titulo->setStyleSheet(QStringLiteral("background: #23486B; color: white; font-weight: bold; padding: 6px;"));

    auto* mes = new QGroupBox(this);
    auto* ml = new QHBoxLayout(mes);
    ml->addWidget(new QLabel(QStringLiteral("Mês de Referência"), mes));
    CbMes = new QComboBox(mes);
    CbMes->setObjectName(QStringLiteral("CbMes"));
    CbMes->addItems({QStringLiteral("01-Janeiro"), QStringLiteral("02-Fevereiro"), QStringLiteral("03-Março"),
                     QStringLiteral("04-Abril"), QStringLiteral("05-Maio"), QStringLiteral("06-Junho"),
                     QStringLiteral("07-Julho"), QStringLiteral("08-Agosto"), QStringLiteral("09-Setembro"),
                     QStringLiteral("10-Outubro"), QStringLiteral("11-Novembro"), QStringLiteral("12-Dezembro")});
    CbMes->setCurrentIndex(0);
    ml->addWidget(CbMes, 1);

    // The whole municipality or one entity.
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

    PAINELEMPRESA = new QGroupBox(this);
    PAINELEMPRESA->setObjectName(QStringLiteral("PAINELEMPRESA"));
    auto* pe = new QHBoxLayout(PAINELEMPRESA);
    pe->addWidget(new QLabel(QStringLiteral("Entidade"), PAINELEMPRESA));
    editempresa = new QLineEdit(PAINELEMPRESA);
    editempresa->setObjectName(QStringLiteral("editempresa"));
    // An entity code is a whole number.
    editempresa->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), editempresa));
    editempresa->setMaximumWidth(70);
    pe->addWidget(editempresa);
    btnconsultaPre = new QToolButton(PAINELEMPRESA);
    btnconsultaPre->setObjectName(QStringLiteral("btnconsultaPre"));
    btnconsultaPre->setText(QStringLiteral("..."));
    btnconsultaPre->setToolTip(QStringLiteral("Consulta tabela de Entidades"));
    btnconsultaPre->setFocusPolicy(Qt::NoFocus);
    pe->addWidget(btnconsultaPre);
    LABELEMPRESA = new QLabel(QStringLiteral("???"), PAINELEMPRESA);
    LABELEMPRESA->setObjectName(QStringLiteral("LABELEMPRESA"));
    pe->addWidget(LABELEMPRESA, 1);
    PAINELEMPRESA->setVisible(false);

    BtnImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    BtnImprimir->setObjectName(QStringLiteral("BtnImprimir"));
    BtnSair = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    BtnSair->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtnImprimir);
    botoes->addWidget(BtnSair);

    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(8, 8, 8, 8);
    corpo->addWidget(mes);
    corpo->addWidget(escolha);
    corpo->addWidget(PAINELEMPRESA);
    corpo->addStretch(1);
    corpo->addLayout(botoes);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(Titulo);
    raiz->addLayout(corpo);
    setMinimumWidth(460);

    connect(REntidade, &QButtonGroup::idClicked, this, [this] { REntidadeClick(); });
    connect(btnconsultaPre, &QToolButton::clicked, this, &TfrmImpDivida::btnconsultaPreClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TfrmImpDivida::BtnImprimirClick);
    connect(BtnSair, &QPushButton::clicked, this, &TfrmImpDivida::BtnSairClick);
    editempresa->installEventFilter(this);
}

TfrmImpDivida::~TfrmImpDivida() = default;

int TfrmImpDivida::REntidadeItemIndex() const
{
    return REntidade->checkedId();
}

void TfrmImpDivida::REntidadeClick()
{
    const bool entidade = REntidadeItemIndex() == 1;
    PAINELEMPRESA->setVisible(entidade);
    if (!entidade)
        editempresa->clear();
}

bool TfrmImpDivida::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusOut && objeto == editempresa) {
        // A picker or another window taking the focus is no exit of the edit.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            editempresaExit();
    }
    return TForm::eventFilter(objeto, evento);
}

void TfrmImpDivida::editempresaExit()
{
    if (!TFrmPesquisaEmpresa::MostraNome(editempresa->text(), LABELEMPRESA))
        btnconsultaPre->click();
}

void TfrmImpDivida::btnconsultaPreClick()
{
    QString empresa, nome;
    if (DM && TFrmPesquisaEmpresa::Escolher(this, empresa, nome)) {
        editempresa->setText(empresa);
        LABELEMPRESA->setText(nome);
    }
    editempresa->setFocus(Qt::OtherFocusReason);
}

void TfrmImpDivida::BtnImprimirClick()
{
    // A data module of its own for this print, freed after it.
    const QString mes = CbMes->currentText().left(2);
    TdmDadosLRF dm;
    dm.ImprimeDivida(mes, editempresa->text());
}

void TfrmImpDivida::BtnSairClick()
{
    close();
}
