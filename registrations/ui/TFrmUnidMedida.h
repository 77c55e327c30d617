#pragma once
// The court code of the suite's units of measure: search, the grid with the
// code typed in place, save and cancel and, from exercise 2025, the court's
// table of units beside the grid with the link to its page on the court's
// portal. Opened by the main window as a maximised MDI child; its data
// module is made when it shows and freed when it closes.
#include "core/ui/TForm.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TGradeCadastro;
class TdmUnidMedida;

class TFrmUnidMedida : public TForm {
    Q_OBJECT
public:
    explicit TFrmUnidMedida(QWidget* parent = nullptr);
    ~TFrmUnidMedida() override;

    TdmUnidMedida* dm() const { return _dmUnidMedida.get(); }

    QLineEdit* edtSiglaKWIM = nullptr;
    QLineEdit* edtDescricao = nullptr;
    QLineEdit* edtSiglaTCE = nullptr;
    QPushButton* btnPesquisar = nullptr;
    TGradeCadastro* grdContrato = nullptr;
    QPlainTextEdit* MemoListUnidTCE = nullptr;
    QLabel* url_unidade_tce = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnSair = nullptr;

    void FormShow();
    void btnPesquisarClick();
    void BtnOkClick();
    void BtnCancelClick();
    void url_unidade_tceClick();

    // The court's table of units: the title line, then code, tab, description.
    static QStringList TabelaUnidadesTCE();
    // The page of the court's table of units (its portal's address is a setting).
    static QString EnderecoTabelaUnidades();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void executa(void (TFrmUnidMedida::*acao)());
    void fecha();
    void liberaModulo();

    std::unique_ptr<TdmUnidMedida> _dmUnidMedida;
};
