#include "registrations/ui/TFrmExtraConfig.h"
#include "registrations/ui/AcaoJanela.h"

#include "core/Configuracao.h"
#include "core/ui/TAplicacao.h"
#include "core/TDM.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/ini/TIniFile.h"
#include "registrations/TdmExtraConfig.h"
#include "registrations/ui/TFrmCadTipoExtra.h"
#include "registrations/ui/TGradeCadastro.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace TFrmExtraConfig_ {

TColunaGrade coluna(const char* campo, const char* titulo, int largura)
{
    TColunaGrade c;
    c.Campo = QLatin1String(campo);
    c.Titulo = QString::fromUtf8(titulo);
    c.Largura = largura;
    return c;
}

std::vector<TColunaGrade> colunas(bool comCodigoTCE)
{
    std::vector<TColunaGrade> r{coluna("EMPRESA", "Empresa", 60),
                                coluna("EXTRA", "Extra", 55),
                                coluna("CODTIPO", "Tipo", 45),
                                coluna("CODSUBTIPO", "SubTipo", 60),
                                coluna("CODDESDSUBTIPO", "Desdobr.", 65),
                                coluna("DESCRICAO_TIPO", "Descrição do SubTipo e do Desdobramento", 300),
                                coluna("CODIGO", "Código", 60)};
    if (comCodigoTCE)
        r.push_back(coluna("CODIGO_TCE", "  Código TCE", 90));
    r.push_back(coluna("BALCO", "Balco", 90));
    r.push_back(coluna("VINGRUPO", "VinGrupo", 70));
    r.push_back(coluna("VINCODIGO", "VinCodigo", 70));
    return r;
}

TGradeCadastro* grade(const char* nome, bool comCodigoTCE, QWidget* parent)
{
    auto* g = new TGradeCadastro(parent);
    g->setObjectName(QLatin1String(nome));
    g->DefineColunas(colunas(comCodigoTCE));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

} // namespace TFrmExtraConfig_

QString TFrmExtraConfig::ArquivoParametros()
{
    return Retorna_Caminho(QStringLiteral("D")) + QStringLiteral("TCEPARAM.INI");
}

TFrmExtraConfig::TFrmExtraConfig(QWidget* parent) : TForm(parent)
{
    using namespace TFrmExtraConfig_;
    setObjectName(QStringLiteral("FrmExtraConfig"));
    setWindowTitle(QStringLiteral("Configuração do Tipo de Lançamento da Ficha Extra Orçamentária"));

    auto* rotulo = new QLabel(QStringLiteral("Tipo de Entidade"), this);
    cbEntidade = new QComboBox(this);
    cbEntidade->setObjectName(QStringLiteral("cbEntidade"));
    cbEntidade->setEnabled(false);
    cbEntidade->setMinimumWidth(360);
    cbEntidade->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    rotulo->setBuddy(cbEntidade);
    auto* topo = new QHBoxLayout;
    topo->addWidget(rotulo);
    topo->addWidget(cbEntidade);
    topo->addStretch(1);

    DbgExtra = grade("DbgExtra", true, this);
    DBGrid1 = grade("DBGrid1", false, this);
    lblDescricao = new QLabel(this);
    lblDescricao->setObjectName(QStringLiteral("lblDescricao"));
    btnAdicionarAlterar = new QPushButton(QStringLiteral("Adicionar/Alterar"), this);
    btnAdicionarAlterar->setObjectName(QStringLiteral("btnAdicionarAlterar"));
    btnAdicionarAlterar->setVisible(false);
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    for (QPushButton* b : {btnAdicionarAlterar, btnFechar})
        b->setAutoDefault(false);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(lblDescricao, 1);
    rodape->addWidget(btnAdicionarAlterar);
    rodape->addWidget(btnFechar);

    auto* v = new QVBoxLayout(this);
    v->addLayout(topo);
    v->addWidget(new QLabel(QStringLiteral("EXERCÍCIO ATUAL"), this));
    v->addWidget(DbgExtra, 3);
    v->addWidget(new QLabel(QStringLiteral("Clique 2 vezes na grade acima para ABRIR uma janela para vincular um "
                                           "Tipo de Lançamento a ficha selecionada."),
                            this));
    v->addWidget(new QLabel(QStringLiteral("A grade abaixo apresenta informações encontradas no exercício anterior."),
                            this));
    v->addWidget(DBGrid1, 2);
    v->addLayout(rodape);
    resize(1100, 650);

    connect(cbEntidade, &QComboBox::currentIndexChanged, this, [this] {
        if (m_mostrada)
            executa(&TFrmExtraConfig::cbEntidadeChange);
    });
    DbgExtra->installEventFilter(this);
    connect(DbgExtra, &QAbstractItemView::clicked, this, [this] { executa(&TFrmExtraConfig::DbgExtraClick); });
    connect(DbgExtra, &QAbstractItemView::doubleClicked, this,
            [this] { executa(&TFrmExtraConfig::DbgExtraDblClick); });
    connect(btnAdicionarAlterar, &QPushButton::clicked, this,
            [this] { executa(&TFrmExtraConfig::btnAdicionarAlterarClick); });
    connect(btnFechar, &QPushButton::clicked, this, [this] {
        FechaJanela(this);
    });
}

TFrmExtraConfig::~TFrmExtraConfig() { liberaModulo(); }

void TFrmExtraConfig::executa(void (TFrmExtraConfig::*acao)())
{
    ExecutaAcao(this, acao);
}

void TFrmExtraConfig::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!event->spontaneous() && !m_mostrada)
        executa(&TFrmExtraConfig::FormShow);
}

void TFrmExtraConfig::FormShow()
{
    if (!m_dm) {
        m_dm = std::make_unique<TdmExtraConfig>();
        DbgExtra->DefineDataSet(&m_dm->CdsExtra);
        DBGrid1->DefineDataSet(&m_dm->cdsExtraAnt);
    }
    cbEntidade->clear();
    if (DM) {
        TClientDataSet& ent = DM->CdsEntidade;
        if (!ent.Active())
            ent.Open();
        ent.setIndexFieldNames(QStringLiteral("EMPRESA"));
        for (ent.First(); !ent.Eof(); ent.Next())
            cbEntidade->addItem(QStringLiteral("%1 - %2")
                                    .arg(ent.FieldByName(QStringLiteral("EMPRESA")).AsInteger(), 4, 10, QLatin1Char('0'))
                                    .arg(ent.FieldByName(QStringLiteral("NOME")).AsString()));
    }
    const TIniFile ini(ArquivoParametros());
    const int posicao = ini.ReadInteger(QStringLiteral("TCE"), QStringLiteral("COMBOTIPOENT"), 0);
    // A position beyond the entries selects none: every entity is listed.
    cbEntidade->setCurrentIndex(posicao >= 0 && posicao < cbEntidade->count() ? posicao : -1);
    m_dm->filtraExtras(cbEntidade->currentText(), false);
    cbEntidade->setEnabled(true);
    m_mostrada = true;
    // After the opening is through: while the main window opens a child its
    // drawing is frozen, and a box shown then leaves copies of itself behind.
    QTimer::singleShot(0, this, [this] { executa(&TFrmExtraConfig::avisaAnoAnterior); });
}

void TFrmExtraConfig::cbEntidadeChange()
{
    if (m_dm)
        m_dm->filtraExtras(cbEntidade->currentText());
}

void TFrmExtraConfig::avisaAnoAnterior()
{
    if (m_dm)
        m_dm->avisaAnoAnteriorAusente();
}

void TFrmExtraConfig::DbgExtraClick()
{
    if (!m_dm || !m_dm->CdsExtra.Active() || m_dm->CdsExtra.IsEmpty())
        return;
    const QString d = m_dm->CdsExtra.FieldByName(QStringLiteral("DESCRICAO_EXTRA")).AsString();
    lblDescricao->setText(QStringLiteral("Descr. Ficha Extra: ") + (d.trimmed().isEmpty() ? QStringLiteral("...") : d));
}

void TFrmExtraConfig::abreTipos(bool vinculando)
{
    if (!m_dm)
        return;
    const QString ficha = m_dm->CdsExtra.Active() && !m_dm->CdsExtra.IsEmpty()
                              ? m_dm->CdsExtra.FieldByName(QStringLiteral("EXTRA")).AsString()
                              : QString();
    {
        TFrmCadTipoExtra tipos(*m_dm, ficha, vinculando, this);
        tipos.ShowModal();
    }
    m_dm->CdsExtra.Close();
    m_dm->CdsExtra.Open();
}

void TFrmExtraConfig::DbgExtraDblClick() { abreTipos(true); }

void TFrmExtraConfig::btnAdicionarAlterarClick() { abreTipos(false); }

bool TFrmExtraConfig::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DbgExtra && event->type() == QEvent::KeyRelease)
        executa(&TFrmExtraConfig::DbgExtraClick);
    return TForm::eventFilter(watched, event);
}

void TFrmExtraConfig::closeEvent(QCloseEvent* event)
{
    TForm::closeEvent(event);
    if (event->isAccepted())
        liberaModulo();
}

void TFrmExtraConfig::liberaModulo()
{
    if (DbgExtra)
        DbgExtra->DefineDataSet(nullptr);
    if (DBGrid1)
        DBGrid1->DefineDataSet(nullptr);
    m_dm.reset();
}
