#include "registrations/ui/TFrmEmpRPPS.h"
#include "registrations/ui/AcaoJanela.h"

#include "core/ui/TAplicacao.h"
#include "registrations/TdmEmpRPPS.h"
#include "registrations/ui/TGradeCadastro.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace TFrmEmpRPPS_ {

TColunaGrade coluna(const char* campo, const char* titulo, int largura = 0)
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

} // namespace TFrmEmpRPPS_

QString TFrmEmpRPPS::TextoExecutivo() { return QStringLiteral("1 – Poder Executivo (Prefeitura e Entidades)"); }
QString TFrmEmpRPPS::TextoLegislativo() { return QStringLiteral("2 – Poder Legislativo (Câmara)"); }

TFrmEmpRPPS::TFrmEmpRPPS(QWidget* parent) : TForm(parent)
{
    using namespace TFrmEmpRPPS_;
    setObjectName(QStringLiteral("FrmEmpRPPS"));
    setWindowTitle(QStringLiteral("Tipos de Empenho RPPS"));

    lblInforme = new QLabel(
        QStringLiteral("Informe se os empenhos do RPPS abaixo referem-se ao poder Executivo ou Legislativo"), this);
    lblInforme->setObjectName(QStringLiteral("lblInforme"));
    chkVazios = new QCheckBox(
        QStringLiteral("Mostrar apenas os empenhos com o campo \"Tipo Empenho RPPS\" vazio."), this);
    chkVazios->setObjectName(QStringLiteral("chkVazios"));
    chkVazios->setChecked(true);

    DBGrid1 = new TGradeCadastro(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    TColunaGrade tipo = coluna("TIPOEMP_RPPS", "Tipo Empenho RPPS", 280);
    tipo.Editavel = true;
    tipo.Tipo = TColunaGrade::TTipo::Lista;
    tipo.Itens = QStringList{TextoExecutivo(), TextoLegislativo()};
    tipo.DefineTexto = &TdmEmpRPPS::DefineTipo;
    // A type other than 1 or 2 reaches the field, whose check says why it is refused.
    tipo.ForaDaLista = true;
    // The choices whole in the editor (the column itself holds one digit).
    tipo.TamanhoMaximo = 60;
    DBGrid1->DefineColunas({coluna("EMPRESA", "Cód. Entidade"), coluna("NOME", "Entidade", 220),
                            coluna("NEMPG", "Empenho"), coluna("DATAE", "Data Empenho", 95),
                            coluna("CATEC", "Natureza da Despesa", 140), coluna("VADEM", "Valor Empenho", 110),
                            tipo});

    btnSalvar = botao("btnSalvar", QStringLiteral("&Salvar"), this);
    btnCancelar = botao("btnCancelar", QStringLiteral("Cancela&r"), this);
    btnSair = botao("btnSair", QStringLiteral("Sair (Esc)"), this);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(TGradeCadastro::Legenda(this));
    botoes->addStretch(1);
    for (QPushButton* b : {btnSalvar, btnCancelar, btnSair})
        botoes->addWidget(b);

    auto* v = new QVBoxLayout(this);
    v->addWidget(lblInforme);
    v->addWidget(chkVazios);
    v->addWidget(DBGrid1, 1);
    v->addLayout(botoes);
    resize(1050, 560);

    connect(chkVazios, &QCheckBox::clicked, this, [this] { executa(&TFrmEmpRPPS::chkVaziosClick); });
    connect(btnSalvar, &QPushButton::clicked, this, [this] { executa(&TFrmEmpRPPS::btnSalvarClick); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { executa(&TFrmEmpRPPS::btnCancelarClick); });
    // Esc reaches the same close.
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmEmpRPPS::~TFrmEmpRPPS() { liberaModulo(); }

void TFrmEmpRPPS::executa(void (TFrmEmpRPPS::*acao)())
{
    ExecutaAcao(this, acao);
}

void TFrmEmpRPPS::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!event->spontaneous() && !m_dm)
        executa(&TFrmEmpRPPS::FormShow);
}

void TFrmEmpRPPS::FormShow()
{
    m_dm = std::make_unique<TdmEmpRPPS>();
    DBGrid1->DefineDataSet(&m_dm->cdsEmpRPPS);
    // The entity's name takes what the window leaves, so that the one
    // editable column shows whole at the right.
    DBGrid1->horizontalHeader()->setSectionResizeMode(DBGrid1->Coluna(QStringLiteral("NOME")), QHeaderView::Stretch);
    m_dm->iniciaForm();
    chkVazios->setChecked(true);
    somenteLeituraQuandoVazia();
}

void TFrmEmpRPPS::somenteLeituraQuandoVazia()
{
    const bool vazia = !m_dm || m_dm->cdsEmpRPPS.IsEmpty();
    DBGrid1->setEditTriggers(vazia ? QAbstractItemView::NoEditTriggers
                                   : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                         | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
}

void TFrmEmpRPPS::chkVaziosClick()
{
    if (!m_dm)
        return;
    DBGrid1->ConfirmaEdicao();
    m_dm->filtraEmpenhos(chkVazios->isChecked());
    somenteLeituraQuandoVazia();
}

void TFrmEmpRPPS::btnSalvarClick()
{
    if (!m_dm)
        return;
    DBGrid1->ConfirmaEdicao();
    m_dm->botaoSalvar();
}

void TFrmEmpRPPS::btnCancelarClick()
{
    if (!m_dm)
        return;
    DBGrid1->DescartaEdicao();
    m_dm->botaoCancelar();
}

void TFrmEmpRPPS::closeEvent(QCloseEvent* event)
{
    TForm::closeEvent(event);
    if (event->isAccepted())
        liberaModulo();
}

void TFrmEmpRPPS::liberaModulo()
{
    if (DBGrid1)
        DBGrid1->DefineDataSet(nullptr);
    m_dm.reset();
}
