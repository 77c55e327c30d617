#pragma once
// The 2025 generator window: the shared window controller configured from
// the 2025 profile, with its submission controls, and the data module
// TdmGERA2025 that it runs. Its own: the new submission control offered from
// the exercise 2025 on and left to the user, the validated original always
// at hand, the balances' option only for the trial balance, and the
// developer's copy of the run when the setting asks for it.
#include "core/ui/TForm.h"
#include "generators/common/ui/IJanelaGeradorAno.h"
#include "generators/common/ui/TControlesGerador.h"
#include "generators/common/ui/TControlesRemessa.h"

#include <QString>
#include <memory>

class TControladorGerador;
class TdmGERA2025;
class TdmLogErros;

class TFRM_GERA2025 : public TForm,
                      public TControlesGerador,
                      public TControlesRemessa,
                      private IJanelaGeradorAno {
    Q_OBJECT
public:
    explicit TFRM_GERA2025(QWidget* parent = nullptr);
    ~TFRM_GERA2025() override;

    // The open window, if any.
    static TFRM_GERA2025* FRM_GERA2025;

    TdmGERA2025& dm() { return *m_dm; }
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

protected:
    // The entity picker; true with the chosen entity on OK.
    virtual bool pesquisaEmpresa(QString& empresa, QString& nome);
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void montaProprios();

    // ---- IJanelaGeradorAno
    bool pesquisarEmpresa(QString& empresa, QString& nome) override;
    void entidadeMudou() override {}
    void tipoMudou(int) override {}
    void copiarOpcoes() override;
    bool verificarAntesDaExecucao() override;
    bool executar() override;

    std::unique_ptr<TdmGERA2025> m_dm;
    std::unique_ptr<TdmLogErros> m_dmLog;
    std::unique_ptr<TControladorGerador> m_ctl;
    // The run's entity, read before it starts.
    int m_entidade = 0;
};
