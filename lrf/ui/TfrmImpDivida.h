#pragma once
// The public-debt statement's window: the reference month and the whole
// municipality or one entity; "Imprimir" prints the month's statement
// through the LRF data module.
#include "core/ui/TForm.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class TfrmImpDivida : public TForm {
    Q_OBJECT
public:
    explicit TfrmImpDivida(QWidget* parent = nullptr);
    ~TfrmImpDivida() override;

    QLabel* Titulo = nullptr;
    QComboBox* CbMes = nullptr;
    // 0 "Consolidado", 1 "Entidade   ".
    QButtonGroup* REntidade = nullptr;
    QRadioButton* rbConsolidado = nullptr;
    QRadioButton* rbEntidade = nullptr;
    QGroupBox* PAINELEMPRESA = nullptr;
    QLineEdit* editempresa = nullptr;
    QToolButton* btnconsultaPre = nullptr;
    QLabel* LABELEMPRESA = nullptr;
    QPushButton* BtnImprimir = nullptr;
    QPushButton* BtnSair = nullptr;

    int REntidadeItemIndex() const;
    void REntidadeClick();
    void editempresaExit();
    void btnconsultaPreClick();
    void BtnImprimirClick();
    void BtnSairClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
