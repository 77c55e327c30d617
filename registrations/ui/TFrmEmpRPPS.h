#pragma once
// The pension regime's commitments and the power each one concerns, typed
// in a grid. Shown modally by the main window's pension-fund action; its
// data module lives from the showing to the closing.
#include "core/ui/TForm.h"

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class TGradeCadastro;
class TdmEmpRPPS;

class TFrmEmpRPPS : public TForm {
    Q_OBJECT
public:
    explicit TFrmEmpRPPS(QWidget* parent = nullptr);
    ~TFrmEmpRPPS() override;

    TdmEmpRPPS* dm() const { return m_dm.get(); }

    // The choices of the type column.
    static QString TextoExecutivo();
    static QString TextoLegislativo();

    QLabel* lblInforme = nullptr;
    QCheckBox* chkVazios = nullptr;
    TGradeCadastro* DBGrid1 = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnSair = nullptr;

    void FormShow();
    void chkVaziosClick();
    void btnSalvarClick();
    void btnCancelarClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void executa(void (TFrmEmpRPPS::*acao)());
    void somenteLeituraQuandoVazia();
    void liberaModulo();

    std::unique_ptr<TdmEmpRPPS> m_dm;
};
