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

namespace TFRM_GERA2026_ {
// The procurement submissions of this window are of production.
const QString kAmbiente = QStringLiteral("PRODUCAO");
} // namespace TFRM_GERA2026_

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
    using G = TControladorGerador;
    const G::TEspacos espacos = m_ctl->Montar(QStringLiteral("Gerador de Arquivos SICOM - 2026"));
    ComboLRF->setToolTip(QStringLiteral("Obrigatório para municípios com menos de 50.000 habitantes; usado pelos "
                                        "arquivos dos instrumentos de planejamento"));

    auto* sequencias = new QWidget;
    {
        auto* h = new QHBoxLayout(sequencias);
        h->setContentsMargins(0, 0, 0, 0);
        pnlSequencia = new QWidget;
        pnlSequencia->setObjectName(QStringLiteral("pnlSequencia"));
        auto* hs = new QHBoxLayout(pnlSequencia);
        hs->setContentsMargins(0, 0, 0, 0);
        hs->addWidget(new QLabel(QStringLiteral("Código Sequencial da Remessa ")));
        edtSequencia = G::So_Digitos(3);
        edtSequencia->setObjectName(QStringLiteral("edtSequencia"));
        hs->addWidget(edtSequencia);
        RzCheckBoxCtrlRemessaNovo = new QCheckBox(QStringLiteral("gerar pelo Controle de Remessas (novo)"));
        hs->addWidget(RzCheckBoxCtrlRemessaNovo);
        // Sits where pnlSequencia sits: only one of them is ever shown.
        pnSequenciaDesfor = new QWidget;
        pnSequenciaDesfor->setObjectName(QStringLiteral("pnSequenciaDesfor"));
        auto* hc = new QHBoxLayout(pnSequenciaDesfor);
        hc->setContentsMargins(0, 0, 0, 0);
        hc->addWidget(new QLabel(QStringLiteral("Sequencial da Remessa CAD. BASICO")));
        edtSequenciaCadbas = G::So_Digitos(3);
        edtSequenciaCadbas->setObjectName(QStringLiteral("edtSequenciaCadbas"));
        hc->addWidget(edtSequenciaCadbas);
        h->addWidget(pnSequenciaDesfor);
        h->addWidget(pnlSequencia);
        h->addStretch(1);
        pnlSequencia->hide();
        pnSequenciaDesfor->hide();
    }
    espacos.geracao->addWidget(sequencias, 1, 0, 1, 3);

    auto* validado = new QWidget;
    {
        auto* h = new QHBoxLayout(validado);
        h->setContentsMargins(0, 0, 0, 0);
        EditArquivoValidado = new QLineEdit;
        EditArquivoValidado->setObjectName(QStringLiteral("EditArquivoValidado"));
        RzBitBtnLocalizarArqValidado = new QPushButton(QStringLiteral("..."));
        RzBitBtnLocalizarArqValidado->setMaximumWidth(30);
        h->addWidget(EditArquivoValidado, 1);
        h->addWidget(RzBitBtnLocalizarArqValidado);
    }
    RzGroupBox3 = G::Grupo(QStringLiteral(" Selecione o arquivo original validado (fins de comparação p/gerar remessa "
                                          "retificadora) "),
                           validado);
    RzGroupBox3->setObjectName(QStringLiteral("RzGroupBox3"));
    RzGroupBox3->hide();
    espacos.geracao->addWidget(RzGroupBox3, 4, 0, 1, 3);

    chkApenasObras = new QCheckBox(QStringLiteral("Gerar Apenas Proc. de \"Obras e Serviços de Engenharia\"  e "
                                                  "\"Compras para obras e/ou serviços de engenharia\""));
    chkApenasObras->setObjectName(QStringLiteral("chkApenasObras"));
    chkApenasObras->hide();
    espacos.opcoes->insertWidget(3, chkApenasObras);

    auto* edital = new QGroupBox(QStringLiteral("Edital de Licitação"));
    {
        auto* v = new QVBoxLayout(edital);
        v->addWidget(new QLabel(QStringLiteral("Link de publicação dos documentos que compõe a licitação ")));
        edtLinkEdital = new QLineEdit;
        edtLinkEdital->setObjectName(QStringLiteral("edtLinkEdital"));
        edtLinkEdital->setMaxLength(200);
        v->addWidget(edtLinkEdital);
    }
    auto* forcar = new QGroupBox(QStringLiteral(" EDITAL:  forçar tipo de cadastro dos registros: "));
    {
        auto* h = new QHBoxLayout(forcar);
        rbAutomatico = new QRadioButton(QStringLiteral("Automático"));
        rbCadastroInicial = new QRadioButton(QStringLiteral("1 - Cadastro inicial"));
        rbRetificacao = new QRadioButton(QStringLiteral("2 - Retificação"));
        rbAutomatico->setChecked(true);
        h->addWidget(rbAutomatico);
        h->addWidget(rbCadastroInicial);
        h->addWidget(rbRetificacao);
        h->addStretch(1);
    }
    const int fim = espacos.parametros->count() - 1;
    espacos.parametros->insertWidget(fim, edital);
    espacos.parametros->insertWidget(fim + 1, forcar);

    connect(edtSequencia, &QLineEdit::textChanged, this, [this] { mostraArquivoValidado(); });
    connect(RzBitBtnLocalizarArqValidado, &QPushButton::clicked, this,
            [this] { RzBitBtnLocalizarArqValidadoClick(); });
    m_ctl->Vincular_Escolha(TChaveEscolha::SEQ_REMESSA_MES, edtSequencia);
    m_ctl->Vincular_Escolha(TChaveEscolha::SEQ_REMESSA_CADBAS, edtSequenciaCadbas);
    m_ctl->Vincular_Escolha(TChaveEscolha::LINK_EDITAL, edtLinkEdital);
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

void TFRM_GERA2026::RzBitBtnLocalizarArqValidadoClick()
{
    const QString inicio = EditArquivoValidado->text().isEmpty()
                               ? QCoreApplication::applicationDirPath()
                               : QFileInfo(EditArquivoValidado->text()).absolutePath();
    QFileDialog d(this, QStringLiteral("Selecionar arquivo CSV validado"), inicio,
                  QStringLiteral("Arquivos CSV (*.csv)"));
    d.setDefaultSuffix(QStringLiteral("csv"));
    d.setFileMode(QFileDialog::ExistingFile);
    if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
        EditArquivoValidado->setText(d.selectedFiles().first());
}

void TFRM_GERA2026::mostraArquivoValidado()
{
    // Only a rectifying procurement-notice submission is compared with its original.
    bool mostra = false;
    if (ComboTipo->currentIndex() == TdmGERA2026::tEDITAL) {
        const TdmGERA2026::TRemessaEdital r =
            m_dm->Consultar_Remessa_Edital(EdEmpresa->text(), edtSequencia->text(), TFRM_GERA2026_::kAmbiente);
        mostra = r.existe && r.ambienteConfere && r.retificadora;
    }
    RzGroupBox3->setVisible(mostra);
}

bool TFRM_GERA2026::verificaRemessaEdital(const QString& ambiente)
{
    // A code that is no number is the conversion's error, as the run's.
    TControladorGerador::Inteiro(EdEmpresa->text());
    const TdmGERA2026::TRemessaEdital r = m_dm->Consultar_Remessa_Edital(EdEmpresa->text(), edtSequencia->text(), ambiente);
    if (!r.existe) {
        Mostra_Mensagem(QStringLiteral("Código Sequencial não encontrado no Controle de Remessas (novo)!"), mtError,
                        {mbOK});
        return false;
    }
    if (!r.ambienteConfere) {
        Mostra_Mensagem(QStringLiteral("Remessa encontrada mas ambiente está divergente!"), mtError, {mbOK});
        return false;
    }
    if (!r.retificadora) {
        EditArquivoValidado->clear();
        return true;
    }
    const QString caminho = EditArquivoValidado->text();
    if (caminho.trimmed().isEmpty() || !QFileInfo(caminho).isFile()) {
        Mostra_Mensagem(QStringLiteral("Selecionar o arquivo original validado no SICOM para fins de comparação na "
                                       "geração da remessa retificadora!"),
                        mtError, {mbOK});
        RzGroupBox3->show();
        EditArquivoValidado->setFocus();
        return false;
    }
    const QString nome = QFileInfo(caminho).fileName().section(QLatin1Char('.'), 0, 0).toUpper();
    for (int i = 0; i < CheckTXT->count(); ++i) {
        QListWidgetItem* item = CheckTXT->item(i);
        if (!item->text().toUpper().contains(nome))
            continue;
        if (CheckBoxTXT->isChecked()) {
            CheckBoxTXT->setChecked(false);
            CheckBoxTXTClick();
        }
        QCoreApplication::processEvents();
        TControladorGerador::Marcar_Item(item, true);
        break;
    }
    return true;
}

// ---- what the controller asks of this year
void TFRM_GERA2026::iniciarModulo() { m_dm->iniciaForm(); }

bool TFRM_GERA2026::pesquisarEmpresa(QString& empresa, QString& nome) { return pesquisaEmpresa(empresa, nome); }

void TFRM_GERA2026::entidadeEncontrada(const TMotorGerador::TEntidade* e)
{
    m_dm->CodigoSicom.clear();
    if (!e)
        return;
    m_dm->CodigoSicom = e->codigoSicom;
    m_dm->CodOrgao_Resplic = e->orgaoResplic;
    m_dm->CodUnid_Resplic = e->unidResplic;
    m_dm->tipoOrgao = TdmGERA2026::PegaTipoOrgao(e->tipo);
    m_dm->cgcEntidade = e->cgc;
}

void TFRM_GERA2026::entidadeMudou() { mostraArquivoValidado(); }

void TFRM_GERA2026::tipoMudou(int tipo)
{
    if (tipo == TdmGERA2026::tBASICO)
        edtSequenciaCadbas->setText(m_dm->getSequencia_Cad_Basico());
    mostraArquivoValidado();
}

void TFRM_GERA2026::lrfEscolhido() { m_dm->mudaComboLRF(); }

void TFRM_GERA2026::ambienteTesteMudou(bool marcado) { m_dm->ckAmbienteTesteClick(marcado); }

void TFRM_GERA2026::copiarOpcoes()
{
    TdmGERA2026& dm = *m_dm;
    dm.tipoDCASP = ckbGerarConsolidado->isChecked() ? QStringLiteral("CONSOLIDADO") : QStringLiteral("ISOLADO");
    dm.AtualizarSaldosAntes = chkAtualizaSaldo->isChecked();
    dm.ApenasObras = chkApenasObras->isChecked();
    dm.tamanhoEmp = TControladorGerador::Inteiro(edtTamanhoEmpenho->text());
    dm.tamanhoLiq = TControladorGerador::Inteiro(edtTamanhoLiq->text());
    dm.nroSeqRemessaMes = edtSequencia->text();
    dm.nroSeqRemessaCadBas = edtSequenciaCadbas->text();
    dm.linkEdital = edtLinkEdital->text();
}

bool TFRM_GERA2026::verificarAntesDaExecucao()
{
    if (ComboTipo->currentIndex() == TdmGERA2026::tEDITAL && RzCheckBoxCtrlRemessaNovo->isChecked()) {
        if (!verificaRemessaEdital(TFRM_GERA2026_::kAmbiente))
            return false;
    } else {
        EditArquivoValidado->clear();
    }
    m_forcar = rbCadastroInicial->isChecked() ? 1 : rbRetificacao->isChecked() ? 2 : 0;
    m_entidade = TControladorGerador::Inteiro(EdEmpresa->text());
    return true;
}

bool TFRM_GERA2026::executar()
{
    return m_dm->confirmar(m_entidade, RzCheckBoxCtrlRemessaNovo->isChecked(), m_forcar, EditArquivoValidado->text(),
                           TFRM_GERA2026_::kAmbiente);
}
