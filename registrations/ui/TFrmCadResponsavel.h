#pragma once
// The responsible-persons window: one row per person who answers for an
// entity in some role, with the list and its search. Shown modally by the
// main window; the first opening on an empty table fills it from the role
// holders of the entity window.
#include "core/ui/TForm.h"

#include <QString>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TDBComboBox;
class TDBEdit;
class TDataSource;
class TGradeCadastro;
class TdmCadResponsavel;

class TFrmCadResponsavel : public TForm {
    Q_OBJECT
public:
    explicit TFrmCadResponsavel(QWidget* parent = nullptr);
    ~TFrmCadResponsavel() override;

    TdmCadResponsavel* dm() const { return m_dm.get(); }
    // The edit of a column of the row, by the column's name.
    TDBEdit* Edit(const QString& coluna) const;

    QPushButton* btnInserir = nullptr;
    QPushButton* btnAlterar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnAjuda = nullptr;
    QPushButton* btnPrimeiro = nullptr;
    QPushButton* btnAnterior = nullptr;
    QPushButton* btnProximo = nullptr;
    QPushButton* btnUltimo = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* btnVoltar = nullptr;
    QPushButton* BtnOk = nullptr;
    QTabWidget* PageControl1 = nullptr;

    TDBEdit* Dbedit17 = nullptr; // the entity
    QToolButton* btnEmpresa = nullptr;
    QLabel* lblEmpresa = nullptr;
    TDBEdit* edCodigo = nullptr;
    TDBEdit* DBEdit9 = nullptr; // the CPF
    TDBEdit* edCRC = nullptr;
    TDBComboBox* cbUFCRC = nullptr;
    QWidget* pnCRC = nullptr;
    QWidget* pnRelat = nullptr;
    TDBComboBox* ComboRelat = nullptr;
    QWidget* pnProvimento = nullptr;
    TDBComboBox* ComboProvimento = nullptr;

    QLineEdit* edPesquisa = nullptr;
    QRadioButton* rbCodigo = nullptr;
    QRadioButton* rbDescricao = nullptr;
    QPushButton* btnPesquisar = nullptr;
    TGradeCadastro* DBGrid1 = nullptr;
    QLabel* lblContagem = nullptr;

    void FormShow();
    void btnInserirClick();
    void btnAlterarClick();
    void BtnOkClick();
    void btnExcluirClick();
    void BtnCancelClick();
    void btnVoltarClick();
    void Navegar(const QString& opcao);
    void btnPesquisarClick();
    void DBGrid1DblClick();
    void Dbedit17Exit();
    void btnEmpresaClick();
    void DBEdit9Exit();
    void ComboChange();

    // The entity picker: the chosen code and name, false when cancelled.
    using TEscolheEntidade = std::function<bool(QWidget* parent, QString& empresa, QString& nome)>;
    TEscolheEntidade EscolheEntidade;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void montaTela();
    QWidget* montaCadastro();
    QWidget* montaLista();
    TDBEdit* campo(const QString& coluna, QWidget* parent, int tamanho = 0);
    void executa(const std::function<void()>& acao);
    void estadoConsulta();
    void estadoEdicao();
    void recarregaLista();
    void contagem();
    bool linhaCarregada() const;
    void liberaModulo();

    std::unique_ptr<TdmCadResponsavel> m_dm;
    TDataSource* dsResponsavel = nullptr;
};
