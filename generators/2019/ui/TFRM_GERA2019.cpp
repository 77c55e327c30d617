#include "generators/2019/ui/TFRM_GERA2019.h"

#include "generators/2019/Perfil2019.h"
#include "generators/2019/TdmGera2019.h"
#include "generators/common/ui/TControladorGerador.h"

#include <QCheckBox>
#include <QComboBox>

TFRM_GERA2019* TFRM_GERA2019::FRM_GERA2019 = nullptr;

TFRM_GERA2019::TFRM_GERA2019(QWidget* parent)
    : TJanelaGerador(parent, Perfil2019(), std::make_unique<TdmGera2019>())
{
    // FormCreate
    setObjectName(QStringLiteral("FRM_GERA2019"));
    montaProprios();
    controlador().Concluir();
    FRM_GERA2019 = this;
}

TFRM_GERA2019::~TFRM_GERA2019()
{
    if (FRM_GERA2019 == this)
        FRM_GERA2019 = nullptr;
}

TdmGera2019& TFRM_GERA2019::dm() { return static_cast<TdmGera2019&>(modulo()); }

void TFRM_GERA2019::montaProprios()
{
    controlador().Montar(QStringLiteral("Gerador de Arquivos SICOM - 2019"));
    ComboLRF->setToolTip(QStringLiteral("Obrigatório para municípios com população inferior a 50.000 habitantes\n\n"
                                        "Obs.: Informação utilizada na geração de Instrumentos de Planejamento."));
}

// ---- what the controller asks of this year
void TFRM_GERA2019::copiarOpcoes()
{
    // The balances are rebuilt for the trial balance only: the box stays
    // hidden, ticked, under the other types, and would mute their log.
    dm().AtualizarSaldosAntes = ComboTipo->currentIndex() == TdmGera2019::tBALANCETE && chkAtualizaSaldo->isChecked();
}

bool TFRM_GERA2019::executar() { return dm().confirmar(m_entidade); }
