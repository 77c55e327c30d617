#pragma once
// The unpaid-commitments window: this year's court rows of the earlier
// exercises' commitments (file RSP), built by the preview and completed by
// hand, beside last year's rows; from exercise 2018 also the year-end
// inscription list (file IDERP) with its cash availability marks. Nothing is
// written before "&Salvar".
#include "core/ui/TForm.h"

#include <QString>
#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QModelIndex;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class TClientDataSet;
class TDataSetModel;
class TDataSource;
class TFieldDataLink;
class TdmRestos;

namespace TFrmRestos_ {
class ModeloRestos;
}

class TFrmRestos : public TForm {
    Q_OBJECT
public:
    explicit TFrmRestos(QWidget* parent = nullptr);
    ~TFrmRestos() override;

    // Null until the window has shown, and again once it has closed.
    TdmRestos* dm() const { return _dmRestos.get(); }
    const QString& Ano() const { return ano; }
    bool tabInscricaoRPVisible() const;

    QLabel* Titulo = nullptr;
    QGroupBox* grpEntidade = nullptr;
    QLineEdit* edEmpresa = nullptr;
    QToolButton* btnEntidade = nullptr;
    QLabel* lblNome = nullptr;
    QPushButton* btnAjustaNempg = nullptr;
    QPushButton* btnAjustaUnidOrigRSP = nullptr;
    QTabWidget* PageControl = nullptr;
    QWidget* tabRSP = nullptr;
    QWidget* tabInscricaoRP = nullptr;
    // The RSP tab.
    QLabel* lblExplicacao = nullptr;
    QPushButton* btnGerarPrevia = nullptr;
    QLineEdit* edtTamanhoEmp = nullptr;
    QPushButton* btnImportaCSV = nullptr;
    QTableView* DBAtual = nullptr;
    QTableView* DBAnt = nullptr;
    // The IDERP tab.
    QTabWidget* pgInscricao = nullptr;
    QWidget* tsIDERP = nullptr;
    QWidget* tsSaldosFonte = nullptr;
    QLabel* lblInfoSaldo = nullptr;
    QLabel* lblSaldo = nullptr;
    QPushButton* btnCalcular = nullptr;
    QTableView* grdInscricaoRP = nullptr;
    QListWidget* chkAgrupamento = nullptr;
    QLineEdit* edtFteIduso = nullptr;
    QLineEdit* edtFteGrupo = nullptr;
    QLineEdit* edtFteCodigo = nullptr;
    QLineEdit* edtFteDetalhe = nullptr;
    QPushButton* btnConsultar = nullptr;
    QTableView* grdConsulta = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnSair = nullptr;

    // The entity check, as leaving the code runs it.
    void edEmpresaExit();
    void btnEntidadeClick();
    void btnGerarPreviaClick();
    void btnCalcularClick();
    void btnSalvarClick();
    void btnCancelarClick();
    void btnSairClick();
    void btnConsultarClick();
    void btnImportaCSVClick();
    void btnAjustaNempgClick();
    void btnAjustaUnidOrigRSPClick();
    // A click on a cell of the inscription grid.
    void grdInscricaoRPCellClick(const QModelIndex& celula);
    // A key on this year's grid outside a cell editor; true when it was used.
    bool DBAtualKeyDown(int tecla);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaTela();
    QWidget* montaRSP();
    QWidget* montaIDERP();
    void FormShow();
    void liga(QTableView* grade, TFrmRestos_::ModeloRestos* modelo, TClientDataSet* cds);
    void desliga();
    void focaComponente(const QString& nome);
    // Runs a step of the user's; what it lets out goes to the error handler.
    void executa(const std::function<void()>& passo);

    std::unique_ptr<TdmRestos> _dmRestos;
    QString ano;
    bool m_iniciado = false;
    TFrmRestos_::ModeloRestos* m_atual = nullptr;
    TFrmRestos_::ModeloRestos* m_anterior = nullptr;
    TFrmRestos_::ModeloRestos* m_inscricao = nullptr;
    TDataSetModel* m_consulta = nullptr;
    TDataSource* m_fonteSaldo = nullptr;
    std::unique_ptr<TFieldDataLink> m_linkSaldo;
};
