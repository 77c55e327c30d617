#include "registrations/ui/TFrmLocSubTipo.h"

#include "core/ui/TAplicacao.h"
#include "registrations/TdmExtraConfig.h"
#include "registrations/ui/TGradeCadastro.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace TFrmLocSubTipo_ {

TColunaGrade coluna(const char* campo, const char* titulo, int largura)
{
    TColunaGrade c;
    c.Campo = QLatin1String(campo);
    c.Titulo = QString::fromUtf8(titulo);
    c.Largura = largura;
    return c;
}

} // namespace TFrmLocSubTipo_

TFrmLocSubTipo::TFrmLocSubTipo(TdmExtraConfig& dm, QWidget* parent) : TForm(parent), m_dm(dm)
{
    using namespace TFrmLocSubTipo_;
    setObjectName(QStringLiteral("FrmLocSubTipo"));
    setWindowTitle(QStringLiteral("Pesquisa Tipo de Lançamento de Ficha Extra Orçamentária"));
    auto* rotulo = new QLabel(QStringLiteral("Localizar"), this);
    edtLocalizar = new QLineEdit(this);
    edtLocalizar->setObjectName(QStringLiteral("edtLocalizar"));
    rotulo->setBuddy(edtLocalizar);
    grdLoc = new TGradeCadastro(this);
    grdLoc->setObjectName(QStringLiteral("grdLoc"));
    grdLoc->DefineColunas({coluna("CODIGO", "Código", 60), coluna("CODIGO_TCE", "Código TCE", 90),
                           coluna("CODTIPO", "Tipo", 45), coluna("CODSUBTIPO", "SubTipo", 60),
                           coluna("CODDESDSUBTIPO", "Desdobram.", 80), coluna("DESCRICAO", "Descrição", 380)});
    grdLoc->setSelectionBehavior(QAbstractItemView::SelectRows);
    btnConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    for (QPushButton* b : {btnConfirmar, btnFechar})
        b->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnFechar);
    auto* v = new QVBoxLayout(this);
    v->addWidget(rotulo);
    v->addWidget(edtLocalizar);
    v->addWidget(grdLoc, 1);
    v->addLayout(botoes);
    resize(760, 480);

    auto entrega = [this](auto acao) {
        TAplicacao::Entrega(
            [acao] {
                acao();
                return true;
            },
            this);
    };
    m_dm.iniciaFormLocSubTipo();
    grdLoc->DefineDataSet(&m_dm.CdsLoc);
    connect(edtLocalizar, &QLineEdit::textChanged, this,
            [this, entrega](const QString& t) { entrega([this, t] { m_dm.filtraSubTipoExtra(t); }); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this, entrega] { entrega([this] { Confirmar(); }); });
    connect(grdLoc, &QAbstractItemView::doubleClicked, this, [this, entrega] { entrega([this] { Confirmar(); }); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmLocSubTipo::~TFrmLocSubTipo() { grdLoc->DefineDataSet(nullptr); }

void TFrmLocSubTipo::Confirmar()
{
    m_dm.selecionaTipoExtra();
    accept();
}
