#include "generators/2020/ui/TFRM_GERA2020.h"

#include "generators/2020/Perfil2020.h"
#include "generators/2020/TdmGera2020.h"
#include "generators/common/ui/TControladorGerador.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

TFRM_GERA2020* TFRM_GERA2020::FRM_GERA2020 = nullptr;

TFRM_GERA2020::TFRM_GERA2020(QWidget* parent)
    : TJanelaGerador(parent, Perfil2020(), std::make_unique<TdmGera2020>())
{
    // FormCreate
    setObjectName(QStringLiteral("FRM_GERA2020"));
    montaProprios();
    controlador().Concluir();
    FRM_GERA2020 = this;
}

TFRM_GERA2020::~TFRM_GERA2020()
{
    if (FRM_GERA2020 == this)
        FRM_GERA2020 = nullptr;
}

TdmGera2020& TFRM_GERA2020::dm() { return static_cast<TdmGera2020&>(modulo()); }

void TFRM_GERA2020::montaProprios()
{
    TControladorGerador& ctl = controlador();
    const TControladorGerador::TEspacos espacos = ctl.Montar(QStringLiteral("Gerador de Arquivos SICOM - 2020"));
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
void TFRM_GERA2020::copiarOpcoes()
{
    // The balances are rebuilt for the trial balance only: the box stays
    // hidden, ticked, under the other types, and would mute their log.
    dm().AtualizarSaldosAntes = ComboTipo->currentIndex() == TdmGera2020::tBALANCETE && chkAtualizaSaldo->isChecked();
}

bool TFRM_GERA2020::executar() { return dm().confirmar(m_entidade); }
