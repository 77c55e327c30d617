#pragma once
// The options of the excess-collection credits statement: the period (or a
// month of the exercise), detailed sources, and the consolidated statement
// or one entity's. The data module comes from the statements' list window.
#include "core/ui/TForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;
class TDmRelatorios;
class TEvDateEdit;

class TFrmImpCredAdicExcesso : public TForm {
    Q_OBJECT
public:
    explicit TFrmImpCredAdicExcesso(QWidget* parent = nullptr);
    ~TFrmImpCredAdicExcesso() override;

    TEvDateEdit* edtDe = nullptr;
    TEvDateEdit* edtAte = nullptr;
    QComboBox* cmbMes = nullptr;
    QCheckBox* chkFonteDetalhe = nullptr;
    // REntidade: item 0 "Consolidado", item 1 "Entidade  ".
    QRadioButton* rbConsolidado = nullptr;
    QRadioButton* rbEntidade = nullptr;
    QWidget* pnEntidade = nullptr;
    QLineEdit* editempresa = nullptr;
    QLabel* LABELEMPRESA = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QPushButton* BtnImprimir = nullptr;
    QPushButton* btncancel = nullptr;

    // Not owned: the list window's.
    TDmRelatorios* _dmRelatorios = nullptr;

    int REntidadeItemIndex() const;

    void cmbMesChange();
    void REntidadeClick();
    void editempresaExit();
    void SpeedButton5Click();
    void BtnImprimirClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // The entity picker, modal; false when it closed without a choice.
    virtual bool pesquisaEmpresa(QString& empresa, QString& nome);

private:
    bool m_pesquisando = false;
};
