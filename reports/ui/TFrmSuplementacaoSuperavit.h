#pragma once
// The options of the surplus supplementation statement: consolidated or one
// entity, the funding-source filters, the reference date, which commitments
// count against the cash, an optional title and the detail of the sources.
// "&Imprimir" hands them to a data module that builds and prints it.
#include "core/ui/TForm.h"
#include "reports/TDmSuplementacaoSuperavit.h"

#include <memory>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TEvDateEdit;

class TFrmSuplementacaoSuperavit : public TForm {
    Q_OBJECT
public:
    explicit TFrmSuplementacaoSuperavit(QWidget* parent = nullptr);
    ~TFrmSuplementacaoSuperavit() override;

    QLabel* Titulo = nullptr;
    // 0 "Consolidado", 1 "Entidade   ".
    QButtonGroup* REntidade = nullptr;
    QRadioButton* rbConsolidado = nullptr;
    QRadioButton* rbEntidade = nullptr;
    QGroupBox* PnEntidade = nullptr;
    QLineEdit* editempresa = nullptr;
    QLabel* LABELEMPRESA = nullptr;
    QToolButton* SpeedButton5 = nullptr;

    QLineEdit* Ediduso = nullptr;
    QLineEdit* EdFRG = nullptr;
    QLineEdit* EdFRC = nullptr;
    QLineEdit* EdFonro = nullptr;
    QLabel* LblFonro = nullptr;
    QToolButton* btnInduso = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* btnFonro = nullptr;

    TEvDateEdit* DATAFINAL = nullptr;

    QCheckBox* chextra = nullptr;
    QCheckBox* chRpNProcessado = nullptr;
    QCheckBox* chRpProcessado = nullptr;
    QCheckBox* chApagarNProcessado = nullptr;
    QCheckBox* chApagarProcessado = nullptr;
    QLineEdit* EDTIT = nullptr;
    QCheckBox* chkFonteDetalhe = nullptr;

    QPushButton* BtnImprimir = nullptr;
    QPushButton* BtnCancelar = nullptr;

    // The data module of the current printing; one that failed stays until
    // the window is freed.
    std::unique_ptr<TDmSuplementacaoSuperavit> _DMSuplementacaoSuperativ;

    int REntidadeItemIndex() const;
    void REntidadeClick();
    void SpeedButton5Click();
    void editempresaExit();
    void btnIndusoClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void btnFonroClick();
    void BtnImprimirClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void FormShow();
    void pesquisaFonte(const QString& titulo, const QString& tabela, const QString& campo, const QString& mostra,
                       QLineEdit* edit, QWidget* proximo);

    bool m_mostrada = false;
};
