#pragma once
// The contracts window: the court fields of the contracts and of their
// amendments (search, typing in the two grids, last year's values, save and
// cancel). Opened by the main window as an MDI child; it makes its own data
// module when shown and frees it with itself.
#include "core/ui/TForm.h"

#include <memory>

class QAbstractButton;
class QLineEdit;
class QPushButton;
class TEvDateEdit;
class TGradeCadastro;
class TdmContratos;

class TFrmContratos : public TForm {
    Q_OBJECT
public:
    explicit TFrmContratos(QWidget* parent = nullptr);
    ~TFrmContratos() override;

    // Null until the window is shown.
    TdmContratos* dm() const { return m_dm.get(); }

    QLineEdit* edtCodContrato = nullptr;
    QLineEdit* edtNroDetalhado = nullptr;
    QLineEdit* edtUnidGestora = nullptr;
    TEvDateEdit* edtDataAssinatura = nullptr;
    TEvDateEdit* edtDataEnvioTCE = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QPushButton* btnimport = nullptr;
    TGradeCadastro* grdContrato = nullptr;
    TGradeCadastro* grdAditivo = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnSair = nullptr;

    // The handlers, as the user triggers them.
    void FormShow();
    void edtCodContratoExit();
    void btnPesquisarClick();
    void btnimportClick();
    void BtnOkClick();
    void BtnCancelClick();
    void BtnSairClick();

    // The code edit's text with its blank positions as blanks ("7   /5 "),
    // the form the normalisation reads.
    QString TextoCodigo() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void liga(QAbstractButton* botao, void (TFrmContratos::*acao)());
    void executa(void (TFrmContratos::*acao)());
    // Enter in a search field: the code in its form, then the search.
    void edtCodContratoEnter();
    void montaTela();
    void liberaModulo();
    void confirmaEdicoes();

    std::unique_ptr<TdmContratos> m_dm;
};
