#pragma once
// The court's revenue code of each FUNDEB revenue deduction: typed into the
// grid or chosen with F2 from the court's list of the exercise, stored at
// once. Shown modally; its data module lives from the showing to the closing.
#include <QDialog>
#include <functional>
#include <memory>

class TFrmLocRecFundeb;
class TGradeCadastro;
class TdmDeducaoReceita;

class TFrmDeducaoReceita : public QDialog {
    Q_OBJECT
public:
    explicit TFrmDeducaoReceita(QWidget* parent = nullptr);
    ~TFrmDeducaoReceita() override;

    TdmDeducaoReceita* dm() const { return m_dm.get(); }

    TGradeCadastro* DBGrid3 = nullptr;

    // Shows the lookup modally; true when it ended with OK.
    using TMostraLocalizador = std::function<bool(TFrmLocRecFundeb&)>;
    TMostraLocalizador MostraLocalizador;

    void FormShow();
    // F2 in the grid.
    void EscolheCodigo();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void liberaModulo();

    std::unique_ptr<TdmDeducaoReceita> m_dm;
};
