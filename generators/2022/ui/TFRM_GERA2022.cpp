#include "generators/2022/ui/TFRM_GERA2022.h"

#include "generators/2022/Perfil2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/common/modulo/MunicipiosTCE.h"
#include "generators/common/ui/TControladorGerador.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

TFRM_GERA2022* TFRM_GERA2022::FRM_GERA2022 = nullptr;

TFRM_GERA2022::TFRM_GERA2022(QWidget* parent)
    : TJanelaGerador(parent, Perfil2022(), std::make_unique<TdmGera2022>())
{
    // FormCreate
    setObjectName(QStringLiteral("FRM_GERA2022"));
    montaProprios();
    controlador().Concluir();
    FRM_GERA2022 = this;
}

TFRM_GERA2022::~TFRM_GERA2022()
{
    if (FRM_GERA2022 == this)
        FRM_GERA2022 = nullptr;
}

TdmGera2022& TFRM_GERA2022::dm() { return static_cast<TdmGera2022&>(modulo()); }

void TFRM_GERA2022::montaProprios()
{
    TControladorGerador& ctl = controlador();
    const TControladorGerador::TEspacos espacos = ctl.Montar(QStringLiteral("Gerador de Arquivos SICOM - 2022"));
    ComboLRF->setToolTip(QStringLiteral("Obrigatório para municípios com população inferior a 50.000 habitantes"));
    ctl.Montar_Remessa(espacos, *this);
    // The year has one submission control: the month's sequence alone.
    if (auto* rotulo = pnlSequencia->findChild<QLabel*>())
        rotulo->setText(QStringLiteral("Código Sequencial da Remessa no Mês"));
    RzCheckBoxCtrlRemessaNovo->setChecked(false);
    RzCheckBoxCtrlRemessaNovo->hide();
    RzGroupBox3->hide();
    if (QWidget* forcar = rbAutomatico->parentWidget())
        forcar->hide();
    // The year lists the municipalities by their court code, so the saved
    // index is this list's.
    ComboMUN->clear();
    ComboMUN->addItems(Municipios_Por_Codigo());
}

QStringList TFRM_GERA2022::Municipios_Por_Codigo()
{
    QStringList itens = MunicipiosTCE();
    const auto codigo = [](const QString& item) { return item.section(QLatin1Char(' '), 0, 0).toInt(); };
    std::stable_sort(itens.begin(), itens.end(),
                     [&](const QString& a, const QString& b) { return codigo(a) < codigo(b); });
    return itens;
}

// ---- what the controller asks of this year
void TFRM_GERA2022::copiarOpcoes()
{
    // The balances are rebuilt for the trial balance only: the box stays
    // hidden, ticked, under the other types, and would mute their log.
    dm().AtualizarSaldosAntes = ComboTipo->currentIndex() == TdmGera2022::tBALANCETE && chkAtualizaSaldo->isChecked();
}

bool TFRM_GERA2022::executar() { return dm().confirmar(m_entidade); }
