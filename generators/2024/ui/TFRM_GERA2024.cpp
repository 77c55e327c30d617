/*
 * Sets up the shared generator window for 2024 and runs the year's data module from it. The
 * constructor gives the base the profile and the module, montaProprios has the controller lay out
 * the controls and hides those the year does without, and Concluir ends the set-up. For a run,
 * copiarOpcoes passes the balances' option to the module and executar starts it for the chosen
 * entity.
 */
#include "generators/2024/ui/TFRM_GERA2024.h"

#include "generators/2024/Perfil2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/ui/TControladorGerador.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

TFRM_GERA2024* TFRM_GERA2024::FRM_GERA2024 = nullptr;

TFRM_GERA2024::TFRM_GERA2024(QWidget* parent)
    : TJanelaGerador(parent, Perfil2024(), std::make_unique<TdmGERA2024>())
{
    // FormCreate
    setObjectName(QStringLiteral("FRM_GERA2024"));
    montaProprios();
    controlador().Concluir();
    FRM_GERA2024 = this;
}

TFRM_GERA2024::~TFRM_GERA2024()
{
    // A window opened later has taken the pointer over, so an older one leaves it alone when
    // destroyed.
    if (FRM_GERA2024 == this)
        FRM_GERA2024 = nullptr;
}

// The cast holds because the constructor gives the base a TdmGERA2024.
TdmGERA2024& TFRM_GERA2024::dm() { return static_cast<TdmGERA2024&>(modulo()); }

void TFRM_GERA2024::montaProprios()
{
    TControladorGerador& ctl = controlador();
    const TControladorGerador::TEspacos espacos = ctl.Montar(QStringLiteral("Gerador de Arquivos SICOM - 2024"));
    ComboLRF->setToolTip(QStringLiteral("Obrigatório para municípios com população inferior a 50.000 habitantes\n\n"
                                        "Obs.: Informação utilizada na geração de Instrumentos de Planejamento."));
    ctl.Montar_Remessa(espacos, *this);
    // The year has one submission control: the month's sequence alone.
    if (auto* rotulo = pnlSequencia->findChild<QLabel*>())
        rotulo->setText(QStringLiteral("Código Sequencial da Remessa no Mês "));
    // Unticked as well as hidden, since a hidden box keeps its checked state.
    RzCheckBoxCtrlRemessaNovo->setChecked(false);
    RzCheckBoxCtrlRemessaNovo->hide();
    RzGroupBox3->hide();
    if (QWidget* forcar = rbAutomatico->parentWidget())
        forcar->hide();
}

// ---- what the controller asks of this year
void TFRM_GERA2024::copiarOpcoes()
{
    // Another type's run never rebuilds the balances, whatever the hidden box says.
    dm().AtualizarSaldosAntes = ComboTipo->currentIndex() == TdmGERA2024::tBALANCETE && chkAtualizaSaldo->isChecked();
}

bool TFRM_GERA2024::executar() { return dm().confirmar(m_entidade); }
