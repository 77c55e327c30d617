#pragma once
// The persons window: each person's date of sending to the court and, from
// exercise 2025, the persons' basic-registration sequences (listing, the next
// sequence after the public servants' import, corrections). Opened by the
// main window as a maximised MDI child; it makes its data module when shown
// and frees it with itself.
#include "core/ui/TForm.h"

#include <memory>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TGradeCadastro;
class TdmFornecedor;

class Tfrm_fornecedor : public TForm {
    Q_OBJECT
public:
    explicit Tfrm_fornecedor(QWidget* parent = nullptr);
    ~Tfrm_fornecedor() override;

    // Null until the window is shown.
    TdmFornecedor* dm() const { return m_dm.get(); }
    bool RemessaVisivel() const;

    QTabWidget* PageControl1 = nullptr;
    QWidget* tsFornecedores = nullptr;
    QWidget* tsRemessa = nullptr;

    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtNome = nullptr;
    QLineEdit* edtDocumento = nullptr;
    QPushButton* btnPesquisar = nullptr;
    TGradeCadastro* grdFornecedores = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnSair = nullptr;

    QComboBox* cmbMes = nullptr;
    QLineEdit* edtCodigoRem = nullptr;
    QLineEdit* edtNomeRem = nullptr;
    QLineEdit* edtDocumentoRem = nullptr;
    QSpinBox* spnSequencia = nullptr;
    QPushButton* btnVisualizar = nullptr;
    QPushButton* btnGerarSequencia = nullptr;
    TGradeCadastro* grdRemessa = nullptr;
    QPushButton* BtnOkRemessa = nullptr;
    QPushButton* BtnCancelarRemessa = nullptr;
    QPushButton* BtnSairRemessa = nullptr;

    void FormShow();
    void btnPesquisarClick();
    void BtnOkClick();
    void btnVisualizarClick();
    void btnGerarSequenciaClick();
    void BtnOkRemessaClick();
    void Sair();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void liga(QAbstractButton* botao, void (Tfrm_fornecedor::*acao)());
    void executa(void (Tfrm_fornecedor::*acao)());
    QWidget* montaFornecedores();
    QWidget* montaRemessa();
    QString mesEscolhido() const;
    void liberaModulo();

    std::unique_ptr<TdmFornecedor> m_dm;
};
