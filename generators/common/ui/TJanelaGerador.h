#pragma once
// What every layout year's generator window is: a work window with the
// standard controls and the submission controls, its data module and error-log
// printing module for its whole life, the shared window controller, and the
// handlers of the window under their names, each a step of the controller.
// The year's window adds its own controls and answers the rest of
// IJanelaGeradorAno.
#include "core/ui/TForm.h"
#include "generators/common/ui/IJanelaGeradorAno.h"
#include "generators/common/ui/TControlesGerador.h"
#include "generators/common/ui/TControlesRemessa.h"

#include <QString>
#include <memory>

class TControladorGerador;
class TModuloGerador;
class TPerfilAno;
class TdmLogErros;

class TJanelaGerador : public TForm,
                       public TControlesGerador,
                       public TControlesRemessa,
                       protected IJanelaGeradorAno {
    Q_OBJECT
public:
    ~TJanelaGerador() override;

    TdmLogErros& dmLog() { return *m_dmLog; }

    // ---- user actions
    void EdEmpresaExit();
    void edtTamanhoEmpenhoExit();
    void edtTamanhoLiqExit();
    void BtnConfirmaClick();

    bool Ocupada() const override;
    // The program is ending: a run stops as "Cancelar" stops it, without its message.
    void Interromper() override;

protected:
    // FormCreate: the module and the printing module, the controller on the
    // year's profile. The year's window then builds its controls (Montar,
    // Montar_Remessa) and calls Concluir.
    TJanelaGerador(QWidget* parent, const TPerfilAno& perfil, std::unique_ptr<TModuloGerador> dm);
    TModuloGerador& modulo() { return *m_dm; }
    TControladorGerador& controlador() { return *m_ctl; }

    // The entity picker; true with the chosen entity on OK.
    virtual bool pesquisaEmpresa(QString& empresa, QString& nome);
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    // ---- IJanelaGeradorAno, where every year does the same
    bool pesquisarEmpresa(QString& empresa, QString& nome) override;
    bool verificarAntesDaExecucao() override;
    // The run's entity, read before it starts.
    int m_entidade = 0;

private:
    // In this order: the controller goes first, while the modules it works on live.
    std::unique_ptr<TModuloGerador> m_dm;
    std::unique_ptr<TdmLogErros> m_dmLog;
    std::unique_ptr<TControladorGerador> m_ctl;
};
