#include "generators/2018/ui/TFRM_GERA2018.h"

#include "generators/2018/Perfil2018.h"
#include "generators/2018/TdmGera2018.h"
#include "generators/common/ui/TControladorGerador.h"

#include <QCheckBox>
#include <QComboBox>

TFRM_GERA2018* TFRM_GERA2018::FRM_GERA2018 = nullptr;

TFRM_GERA2018::TFRM_GERA2018(QWidget* parent)
    : TJanelaGerador(parent, Perfil2018(), std::make_unique<TdmGera2018>())
{
    // FormCreate
    setObjectName(QStringLiteral("FRM_GERA2018"));
    montaProprios();
    controlador().Concluir();
    FRM_GERA2018 = this;
}

TFRM_GERA2018::~TFRM_GERA2018()
{
    if (FRM_GERA2018 == this)
        FRM_GERA2018 = nullptr;
}

TdmGera2018& TFRM_GERA2018::dm() { return static_cast<TdmGera2018&>(modulo()); }

void TFRM_GERA2018::montaProprios()
{
    controlador().Montar(QStringLiteral("Gerador de Arquivos SICOM - 2018"));
    ComboLRF->setToolTip(QStringLiteral("Obrigatório para municípios com população inferior a 50.000 habitantes\n\n"
                                        "Obs.: Informação utilizada na geração de Instrumentos de Planejamento."));
}

// ---- what the controller asks of this year
void TFRM_GERA2018::copiarOpcoes()
{
    // The balances are rebuilt for the trial balance only: the box stays
    // hidden, ticked, under the other types, and would mute their log.
    dm().AtualizarSaldosAntes = ComboTipo->currentIndex() == TdmGera2018::tBALANCETE && chkAtualizaSaldo->isChecked();
}

bool TFRM_GERA2018::executar() { return dm().confirmar(m_entidade); }
