#pragma once
// The entity configuration window: what the court files need of each entity
// beyond the suite's own entity screen (the body's court code, the
// procurement-responsible unit, the holders of the six roles, the accounting
// advisory firm, the single treasury account, the Art. 20 regulation with its
// document) and the municipality's number of inhabitants. Opened by the main
// window as a maximised MDI child; it makes its data module when shown.
#include "core/ui/TForm.h"
#include "platform/ui/IDialogService.h"

#include <QString>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TDBComboBox;
class TDBEdit;
class TDBRadioGroup;
class TDataSource;
class TGradeCadastro;
class TdmCadEntidade;

class TFrmEntidade : public TForm {
    Q_OBJECT
public:
    explicit TFrmEntidade(QWidget* parent = nullptr);
    ~TFrmEntidade() override;

    TdmCadEntidade* dm() const { return m_dm.get(); }
    // The edit of a column, by the column's name (null when there is none).
    TDBEdit* Edit(const QString& coluna) const;

    QPushButton* btnAlterar = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;
    QTabWidget* PageControl1 = nullptr;
    TGradeCadastro* DBGrid1 = nullptr;

    QLabel* lblDocumento = nullptr;
    TDBComboBox* cbContempla = nullptr;
    TDBEdit* edOrgaoResp = nullptr;
    QToolButton* btnUnidade = nullptr;
    TDBRadioGroup* rgAssessoria = nullptr;
    QGroupBox* grpFornecedor = nullptr;
    TDBEdit* edFornecedor = nullptr;
    QToolButton* btnFornecedor = nullptr;
    QLabel* lblFornecedor = nullptr;
    QWidget* pnContaUnica = nullptr;
    TDBRadioGroup* rgContaUnica = nullptr;
    QWidget* pnLeiContaUnica = nullptr;
    TDBEdit* edHabitantes = nullptr;
    QGroupBox* grpArt20 = nullptr;
    QLineEdit* edArqDigital = nullptr;
    QToolButton* btnArquivo = nullptr;
    QCheckBox* chkCompactar = nullptr;
    QToolButton* btnVerPDF = nullptr;

    void FormShow();
    void btnAlterarClick();
    void BtnOkClick();
    void BtnCancelClick();
    // Leaving the CPF edit of a role (its object name).
    void cpfExit(const QString& edit);
    void edFornecedorExit();
    void btnFornecedorClick();
    void edOrgaoRespExit();
    void btnUnidadeClick();
    void btnArquivoClick();
    void Anexar_art_20();
    void btnVerPDFClick();

    // The person lookup (code chosen, false when cancelled) and the unit
    // picker (codlo); tests answer them.
    using TEscolhe = std::function<bool(QWidget* parent, QString& codigo)>;
    TEscolhe EscolheFornecedor;
    TEscolhe EscolheUnidade;
    // Shows a document file; by default the attachment viewer, modally.
    std::function<void(QWidget* parent, const QString& caminho)> MostraDocumento;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void montaTela();
    QWidget* montaDados();
    QWidget* montaPapel(int papel);
    TDBEdit* campo(const QString& coluna, TDataSource* fonte, QWidget* parent, bool navega = true);
    void executa(const std::function<void()>& acao);
    void estadoConsulta();
    void mostraFalha(TMsgDlgType tipo);
    void mostraPainelFornecedor();
    void mostraPainelLei();
    void mostraDocumento();
    void liberaModulo();
    bool editando() const;

    std::unique_ptr<TdmCadEntidade> m_dm;
    TDataSource* dsEntidade = nullptr;
    TDataSource* dsCliente = nullptr;
    TDataSource* dsDoc = nullptr;
    int m_exercicio = 0;
};
