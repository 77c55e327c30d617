#pragma once
// The budget forecast per procurement: the process, the budget line that pays
// for it (typed or found with the budget-line lookup) and the amount. Opened
// by the main window as a maximised MDI child; makes its data module when shown.
#include "core/ui/TForm.h"

#include <functional>
#include <memory>

class QAbstractButton;
class QLineEdit;
class QPushButton;
class QToolButton;
class TDBEdit;
class TDataSource;
class TGradeCadastro;
class TdmPrevisao;

class TFrmPrevisao : public TForm {
    Q_OBJECT
public:
    explicit TFrmPrevisao(QWidget* parent = nullptr);
    ~TFrmPrevisao() override;

    TdmPrevisao* dm() const { return m_dm.get(); }
    bool Editando() const { return m_editando; }

    QLineEdit* EdProcLic = nullptr;
    TDBEdit* DbFicha = nullptr;
    QToolButton* btnconsulta = nullptr;
    TDBEdit* DbValor = nullptr;
    TDBEdit* DBNumLic = nullptr;
    TGradeCadastro* DBGrid1 = nullptr;
    QPushButton* btnIncluir = nullptr;
    QPushButton* btnAlterar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnFechar = nullptr;

    void FormShow();
    void btnIncluirClick();
    void btnAlterarClick();
    void btnExcluirClick();
    void btnConfirmarClick();
    void btnFecharClick();
    void EdProcLicExit();
    void DbFichaExit();
    void btnconsultaClick();
    // The process edit's text with its blank positions as blanks.
    QString TextoProcesso() const;

    // The budget-line lookup: the chosen line, false when cancelled. Tests answer it.
    using TEscolheFicha = std::function<bool(QWidget* parent, QString& ficha)>;
    TEscolheFicha EscolheFicha;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class TLigacao;
    void liga(QAbstractButton* botao, void (TFrmPrevisao::*acao)());
    void executa(void (TFrmPrevisao::*acao)());
    void estadoConsulta();
    void estadoEdicao();
    void mostraProcesso();
    void liberaModulo();

    std::unique_ptr<TdmPrevisao> m_dm;
    TDataSource* m_fonte = nullptr;
    std::unique_ptr<TLigacao> m_ligacao;
    bool m_editando = false;
};
