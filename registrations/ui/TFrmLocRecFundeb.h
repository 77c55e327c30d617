#pragma once
// The court's FUNDEB revenue codes of the exercise, one of which the
// deductions window takes for its current deduction. It has no data module
// of its own: the caller hands it its own before showing it.
#include <QDialog>

class QLabel;
class QPushButton;
class TGradeCadastro;
class TdmDeducaoReceita;

class TFrmLocRecFundeb : public QDialog {
    Q_OBJECT
public:
    explicit TFrmLocRecFundeb(QWidget* parent = nullptr);
    ~TFrmLocRecFundeb() override;

    TdmDeducaoReceita* dmDeducaoReceita = nullptr;

    QLabel* pnlTitulo = nullptr;
    TGradeCadastro* DBGrid1 = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;

    void FormShow();
    void DBGrid1DblClick();

protected:
    void showEvent(QShowEvent* event) override;
};
