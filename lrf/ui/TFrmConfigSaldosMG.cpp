#include "lrf/ui/TFrmConfigSaldosMG.h"

#include "controls/TFileTypes.h"
#include "core/TDM.h"
#include "core/ui/TFrmPesquisaEmpresa.h"
#include "lrf/TdmConfigSaldosMG.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace TFrmConfigSaldosMG_ {

QString EscolhaPadrao(QWidget* pai)
{
    QFileDialog dialogo(pai);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setNameFilters(FileDialogNameFilters(QStringLiteral("CSV|*.csv")));
    return dialogo.exec() == QDialog::Accepted ? dialogo.selectedFiles().value(0) : QString();
}

QLineEdit* SoDigitos(QWidget* pai, const char* nome, int largura)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    e->setMaximumWidth(largura);
    return e;
}

QToolButton* Reticencias(QWidget* pai, const char* nome)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("..."));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace TFrmConfigSaldosMG_

TFrmConfigSaldosMG::TFrmConfigSaldosMG(QWidget* parent) : TForm(parent)
{
    using namespace TFrmConfigSaldosMG_;
    setObjectName(QStringLiteral("FrmConfigSaldosMG"));
    setWindowTitle(QStringLiteral("Gerar Saldos do Balancete"));
    EscolheArquivo = EscolhaPadrao;

    auto* corpo = new QVBoxLayout;
    corpo->addWidget(new QLabel(QStringLiteral("Quero gravar na tabela o mês e o ano de:"), this));
    auto* linhaMes = new QHBoxLayout;
    cmbMes = new QComboBox(this);
    cmbMes->setObjectName(QStringLiteral("cmbMes"));
    cmbMes->addItems({QStringLiteral("01 - Janeiro"), QStringLiteral("02 - Fevereiro"), QStringLiteral("03 - Março"),
                      QStringLiteral("04 - Abril"), QStringLiteral("05 - Maio"), QStringLiteral("06 - Junho"),
                      QStringLiteral("07 - Julho"), QStringLiteral("08 - Agosto"), QStringLiteral("09 - Setembro"),
                      QStringLiteral("10 - Outubro"), QStringLiteral("11 - Novembro"),
                      QStringLiteral("12 - Dezembro")});
    // No month until the user picks one.
    cmbMes->setCurrentIndex(-1);
    cmbMes->setMinimumWidth(160);
    linhaMes->addWidget(cmbMes);
    edtAno = SoDigitos(this, "edtAno", 70);
    edtAno->setMaxLength(4);
    linhaMes->addWidget(edtAno);
    linhaMes->addStretch(1);
    corpo->addLayout(linhaMes);

    corpo->addWidget(new QLabel(QStringLiteral("Entidade"), this));
    auto* linhaEmpresa = new QHBoxLayout;
    edtEmpresa = SoDigitos(this, "edtEmpresa", 70);
    linhaEmpresa->addWidget(edtEmpresa);
    btnEmpresa = Reticencias(this, "btnEmpresa");
    linhaEmpresa->addWidget(btnEmpresa);
    lblNomeEmpresa = new QLabel(this);
    lblNomeEmpresa->setObjectName(QStringLiteral("lblNomeEmpresa"));
    linhaEmpresa->addWidget(lblNomeEmpresa, 1);
    corpo->addLayout(linhaEmpresa);

    corpo->addWidget(new QLabel(QStringLiteral("Selecione o arquivo referente ao mês e ano escolhidos."), this));
    auto* linhaArquivo = new QHBoxLayout;
    edpasta = new QLineEdit(this);
    edpasta->setObjectName(QStringLiteral("edpasta"));
    linhaArquivo->addWidget(edpasta, 1);
    btnPasta = Reticencias(this, "btnPasta");
    linhaArquivo->addWidget(btnPasta);
    corpo->addLayout(linhaArquivo);

    btnGravar = new QPushButton(QStringLiteral("Gravar"), this);
    btnGravar->setObjectName(QStringLiteral("btnGravar"));
    btnGravar->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnGravar);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(10, 10, 10, 10);
    raiz->addLayout(corpo);
    raiz->addStretch(1);
    raiz->addLayout(botoes);
    setMinimumWidth(460);

    connect(btnEmpresa, &QToolButton::clicked, this, &TFrmConfigSaldosMG::btnEmpresaClick);
    connect(btnPasta, &QToolButton::clicked, this, &TFrmConfigSaldosMG::btnPastaClick);
    connect(btnGravar, &QPushButton::clicked, this, &TFrmConfigSaldosMG::btnGravarClick);
    edtEmpresa->installEventFilter(this);
}

TFrmConfigSaldosMG::~TFrmConfigSaldosMG() = default;

void TFrmConfigSaldosMG::showEvent(QShowEvent* event)
{
    if (!m_dm)
        m_dm = std::make_unique<TdmConfigSaldosMG>();
    TForm::showEvent(event);
    // Centred on the screen.
    if (QScreen* tela = screen())
        move(tela->availableGeometry().center() - rect().center());
}

void TFrmConfigSaldosMG::closeEvent(QCloseEvent* event)
{
    m_dm.reset();
    TForm::closeEvent(event);
}

void TFrmConfigSaldosMG::done(int resultado)
{
    // Esc and the window's own close end the modal loop here.
    m_dm.reset();
    TForm::done(resultado);
}

bool TFrmConfigSaldosMG::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusOut && objeto == edtEmpresa) {
        // A picker or another window taking the focus is no exit of the edit.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            edtEmpresaExit();
    }
    return TForm::eventFilter(objeto, evento);
}

void TFrmConfigSaldosMG::edtEmpresaExit()
{
    lblNomeEmpresa->clear();
    if (!TFrmPesquisaEmpresa::MostraNome(edtEmpresa->text(), lblNomeEmpresa))
        btnEmpresa->click();
}

void TFrmConfigSaldosMG::btnEmpresaClick()
{
    QString empresa, nome;
    if (DM && TFrmPesquisaEmpresa::Escolher(this, empresa, nome)) {
        edtEmpresa->setText(empresa);
        lblNomeEmpresa->setText(nome);
    }
    if (edtEmpresa->isEnabled())
        edtEmpresa->setFocus(Qt::OtherFocusReason);
}

void TFrmConfigSaldosMG::btnPastaClick()
{
    const QString arquivo = EscolheArquivo ? EscolheArquivo(this) : QString();
    if (!arquivo.isEmpty())
        edpasta->setText(arquivo);
}

void TFrmConfigSaldosMG::btnGravarClick()
{
    if (!m_dm)
        m_dm = std::make_unique<TdmConfigSaldosMG>();
    m_dm->gravar(QString::number(cmbMes->currentIndex() + 1), edtAno->text(), edpasta->text(), edtEmpresa->text());
}
