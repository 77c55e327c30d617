#pragma once
// The publications of the fiscal reports: a grid edited in place, F2 for the
// periods of the row's report type, Delete to remove a row.
#include "core/ui/TForm.h"

#include <memory>

class QPushButton;
class QTableView;
class QWidget;
class TDataSetModel;
class TModeloEdicaoLRF;
class TdmPubLRF;

class TFrmPubLRF : public TForm {
    Q_OBJECT
public:
    explicit TFrmPubLRF(QWidget* parent = nullptr);
    ~TFrmPubLRF() override;

    // Null until the window has shown.
    TdmPubLRF* dm() const { return _dmPubLRF.get(); }
    QTableView* DBG() const { return m_grade; }
    QWidget* PainelPeriodos() const { return m_painel; }
    QTableView* gridpesquisa() const { return m_periodos; }

    void BtnOkClick();
    void BtnCancelClick();
    void BtnSairClick();
    void BtnFecClick();
    void gridpesquisaDblClick();
    // The grid's keys: Delete, F2, Insert and Down past the last row.
    bool DBGKeyDown(int tecla);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void FormShow();
    void montaTela();
    void ajustaCampos();
    void mostraAtual(int linha);
    void erro(const QString& mensagem);

    std::unique_ptr<TdmPubLRF> _dmPubLRF;
    bool m_iniciado = false;
    TModeloEdicaoLRF* m_modelo = nullptr;
    TDataSetModel* m_modeloPeriodos = nullptr;
    QTableView* m_grade = nullptr;
    QWidget* m_painel = nullptr;
    QTableView* m_periodos = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnSair = nullptr;
    QPushButton* BtnFec = nullptr;
};
