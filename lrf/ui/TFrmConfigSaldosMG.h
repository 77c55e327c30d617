#pragma once
// The carry-over window: the month, year and entity to replace and the court
// trial-balance file to read; "Gravar" hands them to the data module, which
// lives while the window is shown.
#include "core/ui/TForm.h"

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TdmConfigSaldosMG;

class TFrmConfigSaldosMG : public TForm {
    Q_OBJECT
public:
    explicit TFrmConfigSaldosMG(QWidget* parent = nullptr);
    ~TFrmConfigSaldosMG() override;

    QComboBox* cmbMes = nullptr;
    QLineEdit* edtAno = nullptr;
    QLineEdit* edtEmpresa = nullptr;
    QToolButton* btnEmpresa = nullptr;
    QLabel* lblNomeEmpresa = nullptr;
    QLineEdit* edpasta = nullptr;
    QToolButton* btnPasta = nullptr;
    QPushButton* btnGravar = nullptr;

    // The file choice ("CSV|*.csv"); empty when cancelled. Tests replace it.
    std::function<QString(QWidget*)> EscolheArquivo;

    // The data module while the window is shown, else null.
    TdmConfigSaldosMG* dm() const { return m_dm.get(); }

    void edtEmpresaExit();
    void btnEmpresaClick();
    void btnPastaClick();
    void btnGravarClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int resultado) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    std::unique_ptr<TdmConfigSaldosMG> m_dm;
};
