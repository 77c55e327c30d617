#include "registrations/ui/TFrmLocRecFundeb.h"

#include "core/ui/TAplicacao.h"
#include "core/TDM.h"
#include "registrations/TdmDeducaoReceita.h"
#include "registrations/ui/TGradeCadastro.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace TFrmLocRecFundeb_ {

TColunaGrade coluna(const char* campo, const char* titulo, int largura)
{
    TColunaGrade c;
    c.Campo = QLatin1String(campo);
    c.Titulo = QString::fromUtf8(titulo);
    c.Largura = largura;
    return c;
}

} // namespace TFrmLocRecFundeb_

TFrmLocRecFundeb::TFrmLocRecFundeb(QWidget* parent) : QDialog(parent)
{
    using namespace TFrmLocRecFundeb_;
    setObjectName(QStringLiteral("FrmLocRecFundeb"));
    pnlTitulo = new QLabel(QStringLiteral("Receitas do FUNDEB - Códigos do TCE"), this);
    pnlTitulo->setObjectName(QStringLiteral("pnlTitulo"));
    pnlTitulo->setAlignment(Qt::AlignCenter);
    QFont fonte = pnlTitulo->font();
    fonte.setBold(true);
    pnlTitulo->setFont(fonte);

    DBGrid1 = new TGradeCadastro(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->DefineColunas({coluna("CODRE", "Cód.Receita TCE", 120), coluna("NOMRE", "Descrição", 520),
                            coluna("TIPO", "Tipo", 40)});

    BtnOk = new QPushButton(QStringLiteral("&Confirmar"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnCancel = new QPushButton(QStringLiteral("Cancela&r"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancel);

    auto* v = new QVBoxLayout(this);
    v->addWidget(pnlTitulo);
    v->addWidget(DBGrid1, 1);
    v->addLayout(botoes);
    resize(760, 360);

    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1DblClick(); });
}

TFrmLocRecFundeb::~TFrmLocRecFundeb()
{
    DBGrid1->DefineDataSet(nullptr);
}

void TFrmLocRecFundeb::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        TAplicacao::Entrega(
            [this] {
                FormShow();
                return true;
            },
            this);
}

void TFrmLocRecFundeb::FormShow()
{
    TDM::CaptionForm(this);
    if (!dmDeducaoReceita)
        return;
    dmDeducaoReceita->insereReceitas();
    DBGrid1->DefineDataSet(&dmDeducaoReceita->CdsRec);
}

void TFrmLocRecFundeb::DBGrid1DblClick() { BtnOk->click(); }
