#include "generators/2026/ui/TFRM_GERA2026.h"

#include "core/FuncoesMensagens.h"
#include "core/ui/TFrmPesquisaEmpresa.h"
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/ui/TControladorGerador.h"
#include "log/TdmLogErros.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFRM_GERA2026* TFRM_GERA2026::FRM_GERA2026 = nullptr;

TFRM_GERA2026::TFRM_GERA2026(QWidget* parent) : TForm(parent)
{
    // FormCreate
    setObjectName(QStringLiteral("FRM_GERA2026"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_dm = std::make_unique<TdmGERA2026>();
    m_dmLog = std::make_unique<TdmLogErros>();
    m_dm->dmLogErros = m_dmLog.get();
    IJanelaGeradorAno& ano = *this;
    m_ctl = std::make_unique<TControladorGerador>(*this, *this, Perfil2026(), *m_dm, *m_dmLog, ano);
    montaProprios();
    m_ctl->Concluir();
    RzCheckBoxCtrlRemessaNovo->show();
    RzCheckBoxCtrlRemessaNovo->setChecked(true);
    RzCheckBoxCtrlRemessaNovo->setEnabled(false);
    FRM_GERA2026 = this;
}

TFRM_GERA2026::~TFRM_GERA2026()
{
    // FormDestroy
    if (FRM_GERA2026 == this)
        FRM_GERA2026 = nullptr;
    m_ctl.reset();
    m_dm->dmLogErros = nullptr;
}

void TFRM_GERA2026::montaProprios()
{
    const TControladorGerador::TEspacos espacos = m_ctl->Montar(QStringLiteral("Gerador de Arquivos SICOM - 2026"));
    ComboLRF->setToolTip(QStringLiteral("Obrigatório para municípios com menos de 50.000 habitantes; usado pelos "
                                        "arquivos dos instrumentos de planejamento"));
    m_ctl->Montar_Remessa(espacos, *this);
    RzGroupBox3->hide();
    connect(edtSequencia, &QLineEdit::textChanged, this, [this] { mostraArquivoValidado(); });
}

// ---- the handlers of the window's Part, on the shared controller
void TFRM_GERA2026::FormShow() { m_ctl->FormShow(); }
void TFRM_GERA2026::ComboTipoChange() { m_ctl->ComboTipoChange(); }
void TFRM_GERA2026::CheckBoxTXTClick() { m_ctl->CheckBoxTXTClick(); }
void TFRM_GERA2026::ckContasClick() { m_ctl->Marcar_Setor(TCaixaSetor::Contabilidade); }
void TFRM_GERA2026::ckFrotaClick() { m_ctl->Marcar_Setor(TCaixaSetor::Frota); }
void TFRM_GERA2026::ckLicitClick() { m_ctl->Marcar_Setor(TCaixaSetor::Licitacao); }
void TFRM_GERA2026::EdEmpresaExit() { m_ctl->EdEmpresaExit(); }
void TFRM_GERA2026::BtnEntidadeClick() { m_ctl->BtnEntidadeClick(); }
void TFRM_GERA2026::RzBitBtn1Click() { m_ctl->Escolher_Pasta(); }
void TFRM_GERA2026::edtTamanhoEmpenhoExit() { m_ctl->edtTamanhoEmpenhoExit(); }
void TFRM_GERA2026::edtTamanhoLiqExit() { m_ctl->edtTamanhoLiqExit(); }
void TFRM_GERA2026::BtnConfirmaClick() { m_ctl->BtnConfirmaClick(); }
void TFRM_GERA2026::BtnFecharClick() { m_ctl->BtnFecharClick(); }
void TFRM_GERA2026::ComboFiltroChange() { m_ctl->ComboFiltroErroChange(); }
void TFRM_GERA2026::BtnImprimirClick() { m_ctl->BtnImprimirClick(); }
bool TFRM_GERA2026::Ocupada() const { return m_ctl->Ocupada(); }
void TFRM_GERA2026::Interromper() { m_ctl->Interromper(); }

void TFRM_GERA2026::showEvent(QShowEvent* e)
{
    TForm::showEvent(e);
    m_ctl->Mostrada();
}

void TFRM_GERA2026::closeEvent(QCloseEvent* e)
{
    m_ctl->Fechando(e);
    if (e->isAccepted())
        TForm::closeEvent(e);
}

bool TFRM_GERA2026::eventFilter(QObject* o, QEvent* e)
{
    // The controls outlive the controller while the window is destroyed.
    return (m_ctl && m_ctl->Filtrar(o, e)) || TForm::eventFilter(o, e);
}

bool TFRM_GERA2026::pesquisaEmpresa(QString& empresa, QString& nome)
{
    return TFrmPesquisaEmpresa::Escolher(this, empresa, nome);
}

void TFRM_GERA2026::RzBitBtnLocalizarArqValidadoClick() { m_ctl->Localizar_Arquivo_Validado(); }

void TFRM_GERA2026::mostraArquivoValidado()
{
    // Only a rectifying procurement-notice submission is compared with its original.
    bool mostra = false;
    if (ComboTipo->currentIndex() == TdmGERA2026::tEDITAL) {
        const TdmGERA2026::TRemessaEdital r =
            m_dm->Consultar_Remessa_Edital(EdEmpresa->text(), edtSequencia->text(), m_ctl->Ambiente());
        mostra = r.existe && r.ambienteConfere && r.retificadora;
    }
    RzGroupBox3->setVisible(mostra);
}

// ---- what the controller asks of this year
bool TFRM_GERA2026::pesquisarEmpresa(QString& empresa, QString& nome) { return pesquisaEmpresa(empresa, nome); }

void TFRM_GERA2026::entidadeMudou() { mostraArquivoValidado(); }

void TFRM_GERA2026::tipoMudou(int) { mostraArquivoValidado(); }

void TFRM_GERA2026::copiarOpcoes() { m_dm->AtualizarSaldosAntes = chkAtualizaSaldo->isChecked(); }

bool TFRM_GERA2026::verificarAntesDaExecucao()
{
    m_entidade = TControladorGerador::Inteiro(EdEmpresa->text());
    return true;
}

bool TFRM_GERA2026::executar()
{
    return m_dm->confirmar(m_entidade, RzCheckBoxCtrlRemessaNovo->isChecked(), m_ctl->Tipo_Cadastro_Forcado(),
                           EditArquivoValidado->text(), m_ctl->Ambiente());
}
