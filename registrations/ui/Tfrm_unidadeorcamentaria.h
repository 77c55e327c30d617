#pragma once
// The budget units' court codes: the grid of the units with the court's code,
// the fund-type identifier and the sending date, last year's codes and the
// save. Opened by the main window as a maximised MDI child; its data module
// is made when it shows and lives as long as the window.
#include "core/ui/TForm.h"

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TGradeCadastro;
class TdmUnidade;

class Tfrm_unidadeorcamentaria : public TForm {
    Q_OBJECT
public:
    explicit Tfrm_unidadeorcamentaria(QWidget* parent = nullptr);
    ~Tfrm_unidadeorcamentaria() override;

    TdmUnidade* dm() const { return m_dm.get(); }

    TGradeCadastro* grdUnidade = nullptr;
    QLabel* lblIdentificador = nullptr;
    QPlainTextEdit* memoNota = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* btnImportar = nullptr;

    void FormShow();
    void BtnOkClick();
    void btnImportarClick();
    // Delete in the grid with an identifier in the current row.
    void grdUnidadeDelete();

    // The note's list of identifiers.
    static QStringList Identificadores();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void executa(void (Tfrm_unidadeorcamentaria::*acao)());
    void fecha();
    void liberaModulo();

    std::unique_ptr<TdmUnidade> m_dm;
};
