#include "registrations/ui/Tfrm_contabancaria.h"
#include "registrations/ui/AcaoJanela.h"

#include "core/ui/TAplicacao.h"
#include "registrations/TdmContaBancaria.h"
#include "registrations/ui/TGradeCadastro.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace Tfrm_contabancaria_ {

TColunaGrade coluna(const char* campo, const char* titulo, int largura)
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

} // namespace Tfrm_contabancaria_

Tfrm_contabancaria::Tfrm_contabancaria(QWidget* parent) : TForm(parent)
{
    using namespace Tfrm_contabancaria_;
    setObjectName(QStringLiteral("frm_contabancaria"));
    setWindowTitle(QStringLiteral("Contas Bancárias"));

    grdContas = new TGradeCadastro(this);
    grdContas->setObjectName(QStringLiteral("grdContas"));
    TColunaGrade codigo = coluna("CODIGO_TCE", "Cod. TCE", 130);
    codigo.Editavel = true;
    codigo.Tipo = TColunaGrade::TTipo::Digitos;
    grdContas->DefineColunas({coluna("EMPRESA", "Entidade", 60), codigo, coluna("BANCO", "Banco", 60),
                              coluna("AGENCIA", "Agência", 70), coluna("CONTA", "Conta Cod.Red", 100),
                              coluna("CONTAC", "Conta Completa", 130), coluna("BALCO", "Classif.Contabil", 110),
                              coluna("NOME_COMPLETO", "Nome", 300), coluna("BALCO_TCE", "BALCO_TCE", 150)});

    BtnOk = botao("BtnOk", QStringLiteral("&OK"), this);
    BtnCancel = botao("BtnCancel", QStringLiteral("&Cancelar"), this);
    btnImportar = botao("btnImportar", QStringLiteral("Importar do Exerc. Ant."), this);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(TGradeCadastro::Legenda(this));
    botoes->addStretch(1);
    botoes->addWidget(btnImportar);
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancel);
    auto* v = new QVBoxLayout(this);
    v->addWidget(grdContas, 1);
    v->addLayout(botoes);
    resize(1000, 600);

    connect(BtnOk, &QPushButton::clicked, this, [this] { executa(&Tfrm_contabancaria::BtnOkClick); });
    connect(btnImportar, &QPushButton::clicked, this, [this] { executa(&Tfrm_contabancaria::btnImportarClick); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { fecha(); });
}

Tfrm_contabancaria::~Tfrm_contabancaria() { liberaModulo(); }

void Tfrm_contabancaria::executa(void (Tfrm_contabancaria::*acao)())
{
    ExecutaAcao(this, acao);
}

void Tfrm_contabancaria::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!event->spontaneous())
        executa(&Tfrm_contabancaria::FormShow);
}

void Tfrm_contabancaria::FormShow()
{
    if (!m_dm) {
        m_dm = std::make_unique<TdmContaBancaria>();
        grdContas->DefineDataSet(&m_dm->cdsDesCon);
    }
    m_dm->iniciaForm();
}

void Tfrm_contabancaria::BtnOkClick()
{
    if (!m_dm)
        return;
    grdContas->ConfirmaEdicao();
    m_dm->salvar();
}

void Tfrm_contabancaria::btnImportarClick()
{
    if (!m_dm)
        return;
    grdContas->ConfirmaEdicao();
    m_dm->importar(m_dm->cdsDesCon);
}

void Tfrm_contabancaria::closeEvent(QCloseEvent* event)
{
    TForm::closeEvent(event);
    if (event->isAccepted())
        liberaModulo();
}

void Tfrm_contabancaria::liberaModulo()
{
    if (grdContas)
        grdContas->DefineDataSet(nullptr);
    m_dm.reset();
}

void Tfrm_contabancaria::fecha()
{
    FechaJanela(this);
}
