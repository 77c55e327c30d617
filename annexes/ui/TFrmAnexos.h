#pragma once
// The one window that prints the court's annexes II to VIII: it picks the
// annex module of the open exercise, keeps the few inputs the accounting
// does not hold (per user, in TAB_INIDB under GAVROPARAM.ini), hands the
// period and those inputs to the module and prints the annex of the row
// clicked.
#include "core/ui/TForm.h"

#include <memory>

class IModuloAnexosAno;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTreeWidget;
class QWidget;
class TEvDateEdit;
class TEvNumEdit;
class TdmAnexos;

class TFrmAnexos : public TForm {
    Q_OBJECT
public:
    explicit TFrmAnexos(QWidget* parent = nullptr);
    ~TFrmAnexos() override;

    // Marks a row whose annex was printed while the window is open.
    static constexpr int PapelImpresso = Qt::UserRole + 1;

    QTabWidget* PageControl1 = nullptr;
    QWidget* tabImprimir = nullptr;
    QWidget* tabConfig = nullptr;
    TEvDateEdit* dtDe = nullptr;
    TEvDateEdit* dtAte = nullptr;
    QCheckBox* chkDespLiquidada = nullptr;
    QLabel* LabelAnexosRevogados = nullptr;
    QTreeWidget* ListView1 = nullptr;

    QTabWidget* pgct_config = nullptr;
    QWidget* tsan3 = nullptr;
    QGroupBox* gbAnIIIQII = nullptr;
    QWidget* pnAnIIIQII8 = nullptr;
    QCheckBox* chkrp8 = nullptr;
    TEvNumEdit* edtRPSFPGImp = nullptr;
    TEvNumEdit* edtRPSFPGAux = nullptr;
    TEvNumEdit* edtRPSFPGComp = nullptr;
    QWidget* pnAnIIIQII9 = nullptr;
    QLabel* Label5 = nullptr;
    TEvNumEdit* vlrEnsino = nullptr;
    TEvNumEdit* edtfundeb = nullptr;
    QGroupBox* gpan3q5 = nullptr;
    TEvNumEdit* edtcrechepiso = nullptr;
    TEvNumEdit* edtprepiso = nullptr;
    TEvNumEdit* edtfundamentalpiso = nullptr;
    TEvNumEdit* edtcrechelei = nullptr;
    TEvNumEdit* edtprelei = nullptr;
    TEvNumEdit* edtfundamentallei = nullptr;
    QWidget* tsan05 = nullptr;
    TEvNumEdit* vlrSaude = nullptr;
    QWidget* tsan08 = nullptr;
    TEvNumEdit* vlrDevolucaoFUNDEB = nullptr;
    QLineEdit* edtNome = nullptr;
    QLineEdit* edtCPF = nullptr;
    QLineEdit* edtCargo = nullptr;
    QLineEdit* edtEnder = nullptr;
    QLineEdit* edtTel = nullptr;

    void ListView1Click();
    void chkrp8Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The tests read the modules the window hands its inputs to.
    friend class TFrmAnexosTeste;

    void FormCreate();
    void FormShow();
    void FormClose();
    // Whether the typed character may go into the telephone edit.
    static bool caracterTelefone(QChar c);
    void preencheModuloAno();
    void carregaConfiguracoes();
    void gravaConfiguracoes();

    int m_ano = 0;
    bool m_mostrada = false;
    bool m_fechada = false;
    std::unique_ptr<TdmAnexos> _dmAnexos;
    // The module of 2021 to 2024; empty in the other years and while the
    // year's module has not joined the program.
    std::unique_ptr<IModuloAnexosAno> _dmAnexosAno;
};
