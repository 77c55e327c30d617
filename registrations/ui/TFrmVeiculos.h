#pragma once
// The vehicles window: the court data of each vehicle and of its links to
// cost centres, the search of the list and the copy of last year's link
// data. Opened by the main window as a maximised MDI child; its data module
// lives as long as the window.
#include "core/ui/TForm.h"

#include <memory>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class TGradeCadastro;
class TdmVeiculos;

class TFrmVeiculos : public TForm {
    Q_OBJECT
public:
    explicit TFrmVeiculos(QWidget* parent = nullptr);
    ~TFrmVeiculos() override;

    TdmVeiculos* dm() const { return m_dm.get(); }

    QLineEdit* edtPlaca = nullptr;
    QLineEdit* edtModelo = nullptr;
    QLineEdit* edtCodigoTCE = nullptr;
    QLineEdit* edtDataCadastro = nullptr;
    QLineEdit* edtAno = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QPushButton* btnImportar = nullptr;
    TGradeCadastro* grdVeiculo = nullptr;
    QLabel* lblCentroCusto = nullptr;
    TGradeCadastro* grdCentroCusto = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnSair = nullptr;

    void FormShow();
    void btnPesquisarClick();
    void btnImportarClick();
    void BtnOkClick();
    void BtnCancelClick();
    // The links' grid takes typing only when the vehicle has links.
    void grdCentroCustoColEnter();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void liga(QAbstractButton* botao, void (TFrmVeiculos::*acao)());
    void executa(void (TFrmVeiculos::*acao)());
    void montaTela();
    void fecha();
    void liberaModulo();

    std::unique_ptr<TdmVeiculos> m_dm;
};
