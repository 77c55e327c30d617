#pragma once
// The procurement-process window: the court fields of the processes (search,
// typing in the grid, the previous year's values, save and cancel) and, for
// exercises 2020 to 2025, the tab of the older per-month control of the
// procurement-notice submissions. Opened by the main window as a maximised
// MDI child; it makes its own data module when shown and frees it with itself.
#include "core/ui/TForm.h"

#include <functional>
#include <memory>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TEvDateEdit;
class TGradeCadastro;
class TdmProcLic;

class TFrmProcLic : public TForm {
    Q_OBJECT
public:
    explicit TFrmProcLic(QWidget* parent = nullptr);
    ~TFrmProcLic() override;

    // Null until the window is shown.
    TdmProcLic* dm() const { return m_dm.get(); }
    int Exercicio() const { return m_exercicio; }
    bool ControleVisivel() const;

    QTabWidget* PageControl1 = nullptr;
    QWidget* tsProcessos = nullptr;
    QWidget* tsControleEdital = nullptr;

    // Process page.
    QLineEdit* edtProclic = nullptr;
    QLineEdit* edtCodTce = nullptr;
    TEvDateEdit* edtDataHom = nullptr;
    TEvDateEdit* edtDataEnvioTCE = nullptr;
    QLineEdit* edtOrgaoResp = nullptr;
    QLineEdit* edtUnidResp = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QPushButton* btnimport = nullptr;
    TGradeCadastro* DBGrid1 = nullptr;

    // Control page.
    QLabel* lblAviso = nullptr;
    QGroupBox* grpEntidade = nullptr;
    QLineEdit* edEmpresa = nullptr;
    QToolButton* btnEntidade = nullptr;
    QLabel* lblNome = nullptr;
    QComboBox* cmbMesEdital = nullptr;
    QComboBox* cmbArquivoEdital = nullptr;
    QWidget* pnpacote = nullptr;
    QSpinBox* spinpcte = nullptr;
    QPushButton* btnFiltrarEdital = nullptr;
    QLabel* lblsequencia = nullptr;
    TGradeCadastro* grdControleEdital = nullptr;

    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnSair = nullptr;

    // The handlers, as the user triggers them.
    void FormShow();
    void edtProclicExit();
    void btnPesquisarClick();
    void btnimportClick();
    void BtnOkClick();
    void BtnCancelClick();
    void BtnSairClick();
    void edEmpresaExit();
    void btnEntidadeClick();
    void btnFiltrarEditalClick();

    // The entity picker: the chosen code and name, false when cancelled.
    // Tests answer it.
    using TEscolheEntidade = std::function<bool(QWidget* parent, QString& empresa, QString& nome)>;
    TEscolheEntidade EscolheEntidade;

    // The process edit's text with its blank positions as blanks
    // ("2     /  "), the form the normalisation reads.
    QString TextoProcesso() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void liga(QAbstractButton* botao, void (TFrmProcLic::*acao)());
    void executa(void (TFrmProcLic::*acao)());
    // Enter in a search edit: the process number in its form, then the search.
    void edtProclicEnter();
    void montaTela();
    QWidget* montaProcessos();
    QWidget* montaControle();
    void liberaModulo();
    void confirmaEdicoes();

    std::unique_ptr<TdmProcLic> m_dm;
    int m_exercicio = 0;
    bool m_pacote = false;
};
