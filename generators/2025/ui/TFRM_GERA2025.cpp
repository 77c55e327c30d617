#include "generators/2025/ui/TFRM_GERA2025.h"

#include "core/TCadCli.h"
#include "core/TDM.h"
#include "generators/2025/Perfil2025.h"
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/ui/TControladorGerador.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

TFRM_GERA2025* TFRM_GERA2025::FRM_GERA2025 = nullptr;

TFRM_GERA2025::TFRM_GERA2025(QWidget* parent)
    : TJanelaGerador(parent, Perfil2025(), std::make_unique<TdmGERA2025>())
{
    // FormCreate
    setObjectName(QStringLiteral("FRM_GERA2025"));
    montaProprios();
    controlador().Concluir();
    RzCheckBoxCtrlRemessaNovo->setVisible(
        Oferece_Controle_Novo(Perfil2025(), DM && DM->CadCli ? DM->CadCli->Exercicio() : QString()));
    FRM_GERA2025 = this;
}

TFRM_GERA2025::~TFRM_GERA2025()
{
    if (FRM_GERA2025 == this)
        FRM_GERA2025 = nullptr;
}

bool TFRM_GERA2025::Oferece_Controle_Novo(const TPerfilAno& perfil, const QString& exercicio)
{
    bool numero = false;
    const int ano = exercicio.toInt(&numero);
    return perfil.controleNovoOferecidoDesde > 0 && numero && ano >= perfil.controleNovoOferecidoDesde;
}

TdmGERA2025& TFRM_GERA2025::dm() { return static_cast<TdmGERA2025&>(modulo()); }

void TFRM_GERA2025::montaProprios()
{
    TControladorGerador& ctl = controlador();
    const TControladorGerador::TEspacos espacos = ctl.Montar(QStringLiteral("Gerador de Arquivos SICOM - 2025"));
    ComboLRF->setToolTip(QStringLiteral("Obrigatório para municípios com população inferior a 50.000 habitantes\n\n"
                                        "Obs.: Informação utilizada na geração de Instrumentos de Planejamento."));
    edtTamanhoEmpenho->setToolTip(
        QStringLiteral("Caso o tamanho do número do empenho for menor que o tamanho informado, ele será preenchido com "
                       "zeros à esquerda.\nExemplo: Se o tamanho for informado 5 e o número do empenho for 123, no "
                       "arquivo será gerado o número 00123."));
    edtTamanhoLiq->setToolTip(
        QStringLiteral("Caso o tamanho do número da liquidação for menor que o tamanho informado, ele será preenchido "
                       "com zeros à esquerda.\nExemplo: Se o tamanho for informado 5 e o número da liquidação for 123, "
                       "no arquivo será gerado o número 00123."));
    ctl.Montar_Remessa(espacos, *this);
    RzCheckBoxCtrlRemessaNovo->setToolTip(
        QStringLiteral(" Gerar remessa com base no controle novo, \n menu Compras/Licitação -> Controle de Remessas "));
}

// ---- what the controller asks of this year
void TFRM_GERA2025::copiarOpcoes()
{
    // Another type's run never rebuilds the balances, whatever the hidden box says.
    dm().AtualizarSaldosAntes = ComboTipo->currentIndex() == TdmGERA2025::tBALANCETE && chkAtualizaSaldo->isChecked();
}

bool TFRM_GERA2025::executar()
{
    return dm().confirmar(m_entidade, RzCheckBoxCtrlRemessaNovo->isChecked(), controlador().Ambiente(),
                          EditArquivoValidado->text(), controlador().Tipo_Cadastro_Forcado());
}
