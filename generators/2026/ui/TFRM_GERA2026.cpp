#include "generators/2026/ui/TFRM_GERA2026.h"

#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/ui/TControladorGerador.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

TFRM_GERA2026* TFRM_GERA2026::FRM_GERA2026 = nullptr;

TFRM_GERA2026::TFRM_GERA2026(QWidget* parent)
    : TJanelaGerador(parent, Perfil2026(), std::make_unique<TdmGERA2026>())
{
    // FormCreate
    setObjectName(QStringLiteral("FRM_GERA2026"));
    montaProprios();
    controlador().Concluir();
    RzCheckBoxCtrlRemessaNovo->show();
    RzCheckBoxCtrlRemessaNovo->setChecked(true);
    RzCheckBoxCtrlRemessaNovo->setEnabled(false);
    FRM_GERA2026 = this;
}

TFRM_GERA2026::~TFRM_GERA2026()
{
    if (FRM_GERA2026 == this)
        FRM_GERA2026 = nullptr;
}

TdmGERA2026& TFRM_GERA2026::dm() { return static_cast<TdmGERA2026&>(modulo()); }

void TFRM_GERA2026::montaProprios()
{
    TControladorGerador& ctl = controlador();
    const TControladorGerador::TEspacos espacos = ctl.Montar(QStringLiteral("Gerador de Arquivos SICOM - 2026"));
    ComboLRF->setToolTip(QStringLiteral("Obrigatório para municípios com menos de 50.000 habitantes; usado pelos "
                                        "arquivos dos instrumentos de planejamento"));
    ctl.Montar_Remessa(espacos, *this);
    RzGroupBox3->hide();
    connect(edtSequencia, &QLineEdit::textChanged, this, [this] { mostraArquivoValidado(); });
}

void TFRM_GERA2026::mostraArquivoValidado()
{
    // Only a rectifying procurement-notice submission is compared with its original.
    bool mostra = false;
    if (ComboTipo->currentIndex() == TdmGERA2026::tEDITAL) {
        const TdmGERA2026::TRemessaEdital r =
            dm().Consultar_Remessa_Edital(EdEmpresa->text(), edtSequencia->text(), controlador().Ambiente());
        mostra = r.existe && r.ambienteConfere && r.retificadora;
    }
    RzGroupBox3->setVisible(mostra);
}

// ---- what the controller asks of this year
void TFRM_GERA2026::entidadeMudou() { mostraArquivoValidado(); }

void TFRM_GERA2026::tipoMudou(int) { mostraArquivoValidado(); }

void TFRM_GERA2026::copiarOpcoes() { dm().AtualizarSaldosAntes = chkAtualizaSaldo->isChecked(); }

bool TFRM_GERA2026::executar()
{
    return dm().confirmar(m_entidade, RzCheckBoxCtrlRemessaNovo->isChecked(), controlador().Tipo_Cadastro_Forcado(),
                          EditArquivoValidado->text(), controlador().Ambiente());
}
