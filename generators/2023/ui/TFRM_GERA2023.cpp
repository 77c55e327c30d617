/*
 * Sets up the shared generator window for 2023, with its profile and a TdmGera2023 module. The
 * constructor builds the year's controls, then calls the controller's Concluir and publishes the
 * instance. For a run, copiarOpcoes puts the balance choice into the module and executar confirms
 * with the window's entity.
 */
#include "generators/2023/ui/TFRM_GERA2023.h"

#include "generators/2023/Perfil2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/ui/TControladorGerador.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

TFRM_GERA2023* TFRM_GERA2023::FRM_GERA2023 = nullptr;

TFRM_GERA2023::TFRM_GERA2023(QWidget* parent)
    : TJanelaGerador(parent, Perfil2023(), std::make_unique<TdmGera2023>())
{
    // FormCreate
    setObjectName(QStringLiteral("FRM_GERA2023"));
    montaProprios();
    controlador().Concluir();
    FRM_GERA2023 = this;
}

TFRM_GERA2023::~TFRM_GERA2023()
{
    // Another window may have taken the pointer since, so only the window it names clears it.
    if (FRM_GERA2023 == this)
        FRM_GERA2023 = nullptr;
}

// The cast is unchecked and holds because the constructor hands the base a TdmGera2023.
TdmGera2023& TFRM_GERA2023::dm() { return static_cast<TdmGera2023&>(modulo()); }

void TFRM_GERA2023::montaProprios()
{
    TControladorGerador& ctl = controlador();
    const TControladorGerador::TEspacos espacos = ctl.Montar(QStringLiteral("Gerador de Arquivos SICOM - 2023"));
    ComboLRF->setToolTip(QStringLiteral("Obrigatório para municípios com população inferior a 50.000 habitantes\n\n"
                                        "Obs.: Informação utilizada na geração de Instrumentos de Planejamento."));
    ctl.Montar_Remessa(espacos, *this);
    // The year has one submission control: the month's sequence alone.
    if (auto* rotulo = pnlSequencia->findChild<QLabel*>())
        rotulo->setText(QStringLiteral("Código Sequencial da Remessa no Mês "));
    // Unticked before hiding, so no tick stays on where the user can't see it.
    RzCheckBoxCtrlRemessaNovo->setChecked(false);
    RzCheckBoxCtrlRemessaNovo->hide();
    RzGroupBox3->hide();
    if (QWidget* forcar = rbAutomatico->parentWidget())
        forcar->hide();
}

// ---- what the controller asks of this year
void TFRM_GERA2023::copiarOpcoes()
{
    // Another type's run never rebuilds the balances, whatever the hidden box says.
    dm().AtualizarSaldosAntes = ComboTipo->currentIndex() == TdmGera2023::tBALANCETE && chkAtualizaSaldo->isChecked();
}

bool TFRM_GERA2023::executar() { return dm().confirmar(m_entidade); }
