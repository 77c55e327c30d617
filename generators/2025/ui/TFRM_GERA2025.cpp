#include "generators/2025/ui/TFRM_GERA2025.h"

#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/ui/TFrmPesquisaEmpresa.h"
#include "generators/2025/Perfil2025.h"
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/ui/TControladorGerador.h"
#include "log/TdmLogErros.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>

TFRM_GERA2025* TFRM_GERA2025::FRM_GERA2025 = nullptr;

TFRM_GERA2025::TFRM_GERA2025(QWidget* parent) : TForm(parent)
{
    // FormCreate
    setObjectName(QStringLiteral("FRM_GERA2025"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_dm = std::make_unique<TdmGERA2025>();
    m_dmLog = std::make_unique<TdmLogErros>();
    m_dm->dmLogErros = m_dmLog.get();
    IJanelaGeradorAno& ano = *this;
    m_ctl = std::make_unique<TControladorGerador>(*this, *this, Perfil2025(), *m_dm, *m_dmLog, ano);
    montaProprios();
    m_ctl->Concluir();
    // The new submission control exists from the exercise 2025 on.
    bool numero = false;
    const int exercicio = DM && DM->CadCli ? DM->CadCli->Exercicio().toInt(&numero) : 0;
    RzCheckBoxCtrlRemessaNovo->setVisible(numero && exercicio > 2024);
    FRM_GERA2025 = this;
}

TFRM_GERA2025::~TFRM_GERA2025()
{
    // FormDestroy
    if (FRM_GERA2025 == this)
        FRM_GERA2025 = nullptr;
    m_ctl.reset();
    m_dm->dmLogErros = nullptr;
}

void TFRM_GERA2025::montaProprios()
{
    const TControladorGerador::TEspacos espacos = m_ctl->Montar(QStringLiteral("Gerador de Arquivos SICOM - 2025"));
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
    m_ctl->Montar_Remessa(espacos, *this);
    RzCheckBoxCtrlRemessaNovo->setToolTip(
        QStringLiteral(" Gerar remessa com base no controle novo, \n menu Compras/Licitação -> Controle de Remessas "));
}

// ---- the handlers of the window's Part, on the shared controller
void TFRM_GERA2025::FormShow() { m_ctl->FormShow(); }
void TFRM_GERA2025::ComboTipoChange() { m_ctl->ComboTipoChange(); }
void TFRM_GERA2025::CheckBoxTXTClick() { m_ctl->CheckBoxTXTClick(); }
void TFRM_GERA2025::ckContasClick() { m_ctl->Marcar_Setor(TCaixaSetor::Contabilidade); }
void TFRM_GERA2025::ckFrotaClick() { m_ctl->Marcar_Setor(TCaixaSetor::Frota); }
void TFRM_GERA2025::ckLicitClick() { m_ctl->Marcar_Setor(TCaixaSetor::Licitacao); }
void TFRM_GERA2025::EdEmpresaExit() { m_ctl->EdEmpresaExit(); }
void TFRM_GERA2025::BtnEntidadeClick() { m_ctl->BtnEntidadeClick(); }
void TFRM_GERA2025::RzBitBtn1Click() { m_ctl->Escolher_Pasta(); }
void TFRM_GERA2025::RzBitBtnLocalizarArqValidadoClick() { m_ctl->Localizar_Arquivo_Validado(); }
void TFRM_GERA2025::edtTamanhoEmpenhoExit() { m_ctl->edtTamanhoEmpenhoExit(); }
void TFRM_GERA2025::edtTamanhoLiqExit() { m_ctl->edtTamanhoLiqExit(); }
void TFRM_GERA2025::BtnConfirmaClick() { m_ctl->BtnConfirmaClick(); }
void TFRM_GERA2025::BtnFecharClick() { m_ctl->BtnFecharClick(); }
void TFRM_GERA2025::ComboFiltroChange() { m_ctl->ComboFiltroErroChange(); }
void TFRM_GERA2025::BtnImprimirClick() { m_ctl->BtnImprimirClick(); }
bool TFRM_GERA2025::Ocupada() const { return m_ctl->Ocupada(); }
void TFRM_GERA2025::Interromper() { m_ctl->Interromper(); }

void TFRM_GERA2025::showEvent(QShowEvent* e)
{
    TForm::showEvent(e);
    m_ctl->Mostrada();
}

void TFRM_GERA2025::closeEvent(QCloseEvent* e)
{
    m_ctl->Fechando(e);
    if (e->isAccepted())
        TForm::closeEvent(e);
}

bool TFRM_GERA2025::eventFilter(QObject* o, QEvent* e)
{
    // The controls outlive the controller while the window is destroyed.
    return (m_ctl && m_ctl->Filtrar(o, e)) || TForm::eventFilter(o, e);
}

bool TFRM_GERA2025::pesquisaEmpresa(QString& empresa, QString& nome)
{
    return TFrmPesquisaEmpresa::Escolher(this, empresa, nome);
}

// ---- what the controller asks of this year
bool TFRM_GERA2025::pesquisarEmpresa(QString& empresa, QString& nome) { return pesquisaEmpresa(empresa, nome); }

void TFRM_GERA2025::copiarOpcoes()
{
    // Another type's run never rebuilds the balances, whatever the hidden box says.
    m_dm->AtualizarSaldosAntes =
        ComboTipo->currentIndex() == TdmGERA2025::tBALANCETE && chkAtualizaSaldo->isChecked();
}

bool TFRM_GERA2025::verificarAntesDaExecucao()
{
    m_entidade = TControladorGerador::Inteiro(EdEmpresa->text());
    return true;
}

bool TFRM_GERA2025::executar()
{
    return m_dm->confirmar(m_entidade, RzCheckBoxCtrlRemessaNovo->isChecked(), m_ctl->Ambiente(),
                           EditArquivoValidado->text(), m_ctl->Tipo_Cadastro_Forcado());
}
