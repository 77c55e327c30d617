#include "generators/2021/ui/TFRM_GERA2021.h"

#include "generators/2021/Perfil2021.h"
#include "generators/2021/TdmGera2021.h"
#include "generators/common/ui/TControladorGerador.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

TFRM_GERA2021* TFRM_GERA2021::FRM_GERA2021 = nullptr;

TFRM_GERA2021::TFRM_GERA2021(QWidget* parent)
    : TJanelaGerador(parent, Perfil2021(), std::make_unique<TdmGera2021>())
{
    // FormCreate
    setObjectName(QStringLiteral("FRM_GERA2021"));
    montaProprios();
    controlador().Concluir();
    FRM_GERA2021 = this;
}

TFRM_GERA2021::~TFRM_GERA2021()
{
    if (FRM_GERA2021 == this)
        FRM_GERA2021 = nullptr;
}

TdmGera2021& TFRM_GERA2021::dm() { return static_cast<TdmGera2021&>(modulo()); }

void TFRM_GERA2021::montaProprios()
{
    TControladorGerador& ctl = controlador();
    const TControladorGerador::TEspacos espacos = ctl.Montar(QStringLiteral("Gerador de Arquivos SICOM - 2021"));
    ComboLRF->setToolTip(QStringLiteral("Obrigatório para municípios com população inferior a 50.000 habitantes\n\n"
                                        "Obs.: Informação utilizada na geração de Instrumentos de Planejamento."));
    ctl.Montar_Remessa(espacos, *this);
    // The year has one submission control: the month's sequence alone.
    if (auto* rotulo = pnlSequencia->findChild<QLabel*>())
        rotulo->setText(QStringLiteral("Código Sequencial da Remessa no Mês"));
    RzCheckBoxCtrlRemessaNovo->setChecked(false);
    RzCheckBoxCtrlRemessaNovo->hide();
    RzGroupBox3->hide();
    if (QWidget* forcar = rbAutomatico->parentWidget())
        forcar->hide();
}

// ---- what the controller asks of this year
void TFRM_GERA2021::copiarOpcoes()
{
    // The balances are rebuilt for the trial balance only: the box stays
    // hidden, ticked, under the other types, and would mute their log.
    dm().AtualizarSaldosAntes = ComboTipo->currentIndex() == TdmGera2021::tBALANCETE && chkAtualizaSaldo->isChecked();
}

bool TFRM_GERA2021::executar() { return dm().confirmar(m_entidade); }
