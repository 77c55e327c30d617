#pragma once
// The bank accounts' court codes: the grid of the accounts with the court's
// code (digits only), last year's codes and the save. Opened by the main
// window as a maximised MDI child; its data module is made when it shows and
// freed when it closes.
#include "core/ui/TForm.h"

#include <memory>

class QPushButton;
class TGradeCadastro;
class TdmContaBancaria;

class Tfrm_contabancaria : public TForm {
    Q_OBJECT
public:
    explicit Tfrm_contabancaria(QWidget* parent = nullptr);
    ~Tfrm_contabancaria() override;

    TdmContaBancaria* dm() const { return m_dm.get(); }

    TGradeCadastro* grdContas = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* btnImportar = nullptr;

    void FormShow();
    void BtnOkClick();
    void btnImportarClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void executa(void (Tfrm_contabancaria::*acao)());
    void fecha();
    void liberaModulo();

    std::unique_ptr<TdmContaBancaria> m_dm;
};
