#pragma once
// The agreements window: the court number and sending dates of the
// agreements and amendments, and, from exercise 2019, the share of each
// revenue forecast line that belongs to each agreement. Opened by the main
// window as a maximised MDI child; makes its data module when shown.
#include "core/ui/TForm.h"

#include <functional>
#include <memory>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TEvDateEdit;
class TGradeCadastro;
class TdmConvenios;

class TFrmConvenios : public TForm {
    Q_OBJECT
public:
    explicit TFrmConvenios(QWidget* parent = nullptr);
    ~TFrmConvenios() override;

    TdmConvenios* dm() const { return m_dm.get(); }
    bool PrevisaoVisivel() const;

    QTabWidget* PageControl1 = nullptr;
    QWidget* tsConvenios = nullptr;
    QWidget* tsPrevisao = nullptr;

    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtNroKWIM = nullptr;
    QLineEdit* edtNroTCE = nullptr;
    QLineEdit* edtAno = nullptr;
    QLineEdit* edtNome = nullptr;
    TEvDateEdit* edtDtAssi = nullptr;
    TEvDateEdit* edtDtEnvio = nullptr;
    QPushButton* btnPesquisar = nullptr;
    TGradeCadastro* grdConvenio = nullptr;
    TGradeCadastro* grdAditivo = nullptr;

    TGradeCadastro* grdRecorc = nullptr;
    TGradeCadastro* grdRecorcConvenio = nullptr;
    QLineEdit* edtCodConvenio = nullptr;
    QToolButton* btnPesqConvenio = nullptr;
    QLineEdit* edtValorPrev = nullptr;
    QPushButton* btnAdicionar = nullptr;
    QPushButton* btnRemover = nullptr;

    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnSair = nullptr;

    void FormShow();
    void btnPesquisarClick();
    void edtCodConvenioExit();
    void btnPesqConvenioClick();
    void btnAdicionarClick();
    void btnRemoverClick();
    void BtnOkClick();
    void BtnCancelClick();
    void BtnSairClick();

    // The agreement picker: the chosen code, false when cancelled. Tests answer it.
    using TEscolheConvenio = std::function<bool(QWidget* parent, const QString& sql, QString& convenio)>;
    TEscolheConvenio EscolheConvenio;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void liga(QAbstractButton* botao, void (TFrmConvenios::*acao)());
    void executa(void (TFrmConvenios::*acao)());
    QWidget* montaConvenios();
    QWidget* montaPrevisao();
    void liberaModulo();
    void confirmaEdicoes();

    std::unique_ptr<TdmConvenios> m_dm;
};
