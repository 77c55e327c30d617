#pragma once
// The school-routes window: one row per route and month (tab "Cadastro")
// and the list with its search (tab "Visualizar"); the plate is checked
// against the vehicles and picked in the vehicle lookup; "&Imprimir" opens
// the listing window. Shown modally by the main window.
#include "core/ui/TForm.h"

#include <QString>
#include <functional>
#include <memory>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TDBComboBox;
class TDBEdit;
class TDataSource;
class TGradeCadastro;
class TdmRotasEscolares;

class TFrmRotasEscolares : public TForm {
    Q_OBJECT
public:
    explicit TFrmRotasEscolares(QWidget* parent = nullptr);
    ~TFrmRotasEscolares() override;

    TdmRotasEscolares* dm() const { return m_dm.get(); }

    QTabWidget* PageControl1 = nullptr;
    QWidget* tsCadastro = nullptr;
    QWidget* tsVisualizar = nullptr;

    TDBComboBox* cbMes = nullptr;
    TDBEdit* dbPlaca = nullptr;
    QToolButton* btnPesqVeiculo = nullptr;
    TDBComboBox* cbTurnos = nullptr;
    TDBEdit* dbCodigo = nullptr;
    TDBEdit* dbNome = nullptr;
    TDBEdit* dbLocalidade = nullptr;
    TDBEdit* dbDias = nullptr;
    TDBEdit* dbDistancia = nullptr;
    TDBEdit* dbPassag = nullptr;

    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtPlaca = nullptr;
    QLineEdit* edtNome = nullptr;
    QPushButton* btnPesquisar = nullptr;
    TGradeCadastro* DBGrid1 = nullptr;

    QPushButton* btnInserir = nullptr;
    QPushButton* btnAlterar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* btnImprimir = nullptr;
    QPushButton* btnSair = nullptr;

    void FormShow();
    void btnInserirClick();
    void btnAlterarClick();
    void btnExcluirClick();
    void BtnOkClick();
    void BtnCancelClick();
    void btnImprimirClick();
    void btnPesquisarClick();
    void dbPlacaExit();
    void btnPesqVeiculoClick();

    // The vehicle lookup: the chosen plate, false when cancelled.
    using TEscolheVeiculo = std::function<bool(QWidget* parent, QString& placa)>;
    TEscolheVeiculo EscolheVeiculo;
    // The listing window, shown modally.
    std::function<void(QWidget* parent)> AbreImpressao;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void montaTela();
    QWidget* montaCadastro();
    QWidget* montaLista();
    TDBEdit* campo(const char* coluna, const char* nome, QWidget* parent);
    void executa(const std::function<void()>& acao);
    void estadoConsulta();
    void estadoEdicao();
    void liberaModulo();

    std::unique_ptr<TdmRotasEscolares> m_dm;
    TDataSource* dsRotas = nullptr;
};
