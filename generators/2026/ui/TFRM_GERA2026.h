#pragma once
// The 2026 generator window: the shared window controller configured from
// the 2026 profile, the data module TdmGERA2026 that it runs, and the
// window's own controls (the procurement submission's sequence, new control
// and validated original, the basic registration's sequence, the publication
// link, the forced registration kind, the works-only option).
#include "core/ui/TForm.h"
#include "generators/common/ui/IJanelaGeradorAno.h"
#include "generators/common/ui/TControlesGerador.h"

#include <QString>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TControladorGerador;
class TdmGERA2026;
class TdmLogErros;

class TFRM_GERA2026 : public TForm, public TControlesGerador, private IJanelaGeradorAno {
    Q_OBJECT
public:
    explicit TFRM_GERA2026(QWidget* parent = nullptr);
    ~TFRM_GERA2026() override;

    // The open window, if any.
    static TFRM_GERA2026* FRM_GERA2026;

    TdmGERA2026& dm() { return *m_dm; }
    TdmLogErros& dmLog() { return *m_dmLog; }

    // ---- user actions
    void FormShow();
    void ComboTipoChange();
    void CheckBoxTXTClick();
    void ckContasClick();
    void ckFrotaClick();
    void ckLicitClick();
    void EdEmpresaExit();
    void BtnEntidadeClick();
    void RzBitBtn1Click();
    void RzBitBtnLocalizarArqValidadoClick();
    void edtTamanhoEmpenhoExit();
    void edtTamanhoLiqExit();
    void BtnConfirmaClick();
    void BtnFecharClick();
    void ComboFiltroChange();
    void BtnImprimirClick();

    bool Ocupada() const override;
    // The program is ending: a run stops as "Cancelar" stops it, without its message.
    void Interromper() override;

    // ---- the window's own controls
    QWidget* pnlSequencia;
    QLineEdit* edtSequencia;
    QCheckBox* RzCheckBoxCtrlRemessaNovo;
    QWidget* pnSequenciaDesfor;
    QLineEdit* edtSequenciaCadbas;
    QGroupBox* RzGroupBox3;
    QLineEdit* EditArquivoValidado;
    QPushButton* RzBitBtnLocalizarArqValidado;
    QCheckBox* chkApenasObras;
    QLineEdit* edtLinkEdital;
    QRadioButton* rbAutomatico;
    QRadioButton* rbCadastroInicial;
    QRadioButton* rbRetificacao;

protected:
    // The entity picker; true with the chosen entity on OK.
    virtual bool pesquisaEmpresa(QString& empresa, QString& nome);
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void montaProprios();
    // Step 6 of the start: false stops the start.
    bool verificaRemessaEdital(const QString& ambiente);
    // The validated-file group shows while a rectifying submission is chosen.
    void mostraArquivoValidado();

    // ---- IJanelaGeradorAno
    void iniciarModulo() override;
    bool pesquisarEmpresa(QString& empresa, QString& nome) override;
    void entidadeEncontrada(const TMotorGerador::TEntidade* entidade) override;
    void entidadeMudou() override;
    void tipoMudou(int tipo) override;
    void lrfEscolhido() override;
    void ambienteTesteMudou(bool marcado) override;
    void copiarOpcoes() override;
    bool verificarAntesDaExecucao() override;
    bool executar() override;

    std::unique_ptr<TdmGERA2026> m_dm;
    std::unique_ptr<TdmLogErros> m_dmLog;
    std::unique_ptr<TControladorGerador> m_ctl;
    // The run's entity and forced registration kind, read before it starts.
    int m_entidade = 0;
    int m_forcar = 0;
};
