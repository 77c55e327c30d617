#include "registrations/ui/Tfrm_unidadeorcamentaria.h"
#include "registrations/ui/AcaoJanela.h"

#include "core/ui/TAplicacao.h"
#include "platform/dataset/TClientDataSet.h"
#include "registrations/TdmUnidade.h"
#include "registrations/ui/TGradeCadastro.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace Tfrm_unidadeorcamentaria_ {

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

} // namespace Tfrm_unidadeorcamentaria_

QStringList Tfrm_unidadeorcamentaria::Identificadores()
{
    return {QStringLiteral("0 – Não Aplicavel (Quando a Unidade não é um Fundo)"), QStringLiteral("1 – FUNDEB"),
            QStringLiteral("2 – FMS - Fundo Municipal de Saúde"),
            QStringLiteral("3 – FMAS - Fundo Municipal de Assistência Social"),
            QStringLiteral("4 – FMCA - Fundo Municipal da Criança e do Adolescente"),
            QStringLiteral("99 – Outros Fundos")};
}

Tfrm_unidadeorcamentaria::Tfrm_unidadeorcamentaria(QWidget* parent) : TForm(parent)
{
    using namespace Tfrm_unidadeorcamentaria_;
    setObjectName(QStringLiteral("frm_unidadeorcamentaria"));
    setWindowTitle(QStringLiteral("Relacionamento das Unidades Orçamentárias "));

    memoNota = new QPlainTextEdit(this);
    memoNota->setObjectName(QStringLiteral("memoNota"));
    memoNota->setReadOnly(true);
    memoNota->setPlainText(
        Identificadores().join(QLatin1Char('\n')) + QStringLiteral("\n\n")
        + QStringLiteral("A Data Envio TCE decide se a unidade vai para o arquivo de inclusão de unidades "
                         "da geração da inclusão de programas."));
    memoNota->setMaximumHeight(130);
    lblIdentificador = new QLabel(QStringLiteral("Preencha a Coluna ") + QStringLiteral("\"Identificador\"")
                                      + QStringLiteral(" com um dos numeros acima."),
                                  this);
    lblIdentificador->setObjectName(QStringLiteral("lblIdentificador"));

    grdUnidade = new TGradeCadastro(this);
    grdUnidade->setObjectName(QStringLiteral("grdUnidade"));
    TColunaGrade identificador = coluna("CODAUDESP", "Identificador ", true, 90);
    identificador.Tipo = TColunaGrade::TTipo::Digitos;
    identificador.TamanhoMaximo = 2;
    grdUnidade->DefineColunas({coluna("CODLO", "Unidade", false, 80),
                               coluna("NOME", "Descrição da Unidade Orçamentária", false, 380),
                               coluna("CODTCE", "Código TCE", true, 100), identificador,
                               coluna("DTENVIO_TCE", "Data Envio TCE", true, 110)});
    grdUnidade->installEventFilter(this);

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
    v->addWidget(memoNota);
    v->addWidget(lblIdentificador);
    v->addWidget(grdUnidade, 1);
    v->addLayout(botoes);
    resize(900, 600);

    connect(BtnOk, &QPushButton::clicked, this, [this] { executa(&Tfrm_unidadeorcamentaria::BtnOkClick); });
    connect(btnImportar, &QPushButton::clicked, this,
            [this] { executa(&Tfrm_unidadeorcamentaria::btnImportarClick); });
    // Pending input is discarded with the window.
    connect(BtnCancel, &QPushButton::clicked, this, [this] { fecha(); });
}

Tfrm_unidadeorcamentaria::~Tfrm_unidadeorcamentaria() { liberaModulo(); }

void Tfrm_unidadeorcamentaria::executa(void (Tfrm_unidadeorcamentaria::*acao)())
{
    ExecutaAcao(this, acao);
}

void Tfrm_unidadeorcamentaria::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!event->spontaneous())
        executa(&Tfrm_unidadeorcamentaria::FormShow);
}

void Tfrm_unidadeorcamentaria::FormShow()
{
    if (!m_dm) {
        m_dm = std::make_unique<TdmUnidade>();
        grdUnidade->DefineDataSet(&m_dm->cdsUnidade);
    }
    m_dm->iniciaForm();
}

void Tfrm_unidadeorcamentaria::BtnOkClick()
{
    if (!m_dm)
        return;
    grdUnidade->ConfirmaEdicao();
    m_dm->confirmar();
}

void Tfrm_unidadeorcamentaria::btnImportarClick()
{
    if (!m_dm)
        return;
    grdUnidade->ConfirmaEdicao();
    m_dm->Atualiza_TabUnidade_Ant(m_dm->cdsUnidade);
}

void Tfrm_unidadeorcamentaria::grdUnidadeDelete()
{
    if (m_dm)
        m_dm->apagaIdentificador();
}

bool Tfrm_unidadeorcamentaria::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grdUnidade && event->type() == QEvent::KeyPress && m_dm
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        const TClientDataSet& cds = m_dm->cdsUnidade;
        if (cds.Active() && !cds.IsEmpty() && !cds.FieldByName(QStringLiteral("CODAUDESP")).IsNull())
            executa(&Tfrm_unidadeorcamentaria::grdUnidadeDelete);
        return true;
    }
    return TForm::eventFilter(watched, event);
}

void Tfrm_unidadeorcamentaria::closeEvent(QCloseEvent* event)
{
    TForm::closeEvent(event);
    if (event->isAccepted())
        liberaModulo();
}

void Tfrm_unidadeorcamentaria::liberaModulo()
{
    if (grdUnidade)
        grdUnidade->DefineDataSet(nullptr);
    m_dm.reset();
}

void Tfrm_unidadeorcamentaria::fecha()
{
    FechaJanela(this);
}
