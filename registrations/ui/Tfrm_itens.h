#pragma once
// The items window: the court codes of the item catalogue (search, typing in
// the grid, last year's codes, clearing) and, from exercise 2025, the tab of
// the basic-registration sequences (listing, next sequence, corrections, the
// hidden deletion, last year's sequences). Opened by the main window as a
// maximised MDI child; its data module lives as long as the window.
#include "core/ui/TForm.h"

#include <memory>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;
class TGradeCadastro;
class TdmItens;

class Tfrm_itens : public TForm {
    Q_OBJECT
public:
    explicit Tfrm_itens(QWidget* parent = nullptr);
    ~Tfrm_itens() override;

    TdmItens* dm() const { return m_dm.get(); }

    QTabWidget* PageControl1 = nullptr;
    QWidget* tsItem = nullptr;
    QWidget* tsRemessa = nullptr;

    // Tab "Item".
    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtCodTce = nullptr;
    QLineEdit* edtSinapi = nullptr;
    QLineEdit* edtSicro = nullptr;
    QLineEdit* edtDescricao = nullptr;
    QWidget* pnlSinapiSicro = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QPushButton* btnImportar = nullptr;
    QPushButton* btn_limpa_codtce = nullptr;
    TGradeCadastro* grdItens = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;

    // Tab "Cadastro Basico - Remessa".
    QLineEdit* edtCodigoSeq = nullptr;
    QLineEdit* edtCodTceSeq = nullptr;
    QLineEdit* edtDescricaoSeq = nullptr;
    QSpinBox* spnSequencia = nullptr;
    QComboBox* cmbMes = nullptr;
    QLineEdit* edtAno = nullptr;
    QPushButton* btnVisualizar = nullptr;
    QPushButton* btnGerar = nullptr;
    QPushButton* btn_excluir_sequencia = nullptr;
    QPushButton* BtnImportarExercAnt = nullptr;
    QLabel* lblQtde = nullptr;
    QLabel* pnlExcluir = nullptr;
    QLabel* lblNotaImportacao = nullptr;
    TGradeCadastro* grdRemessa = nullptr;
    QPushButton* BtnOkRemessa = nullptr;
    QPushButton* BtnCancelRemessa = nullptr;

    // The handlers, as the user triggers them.
    void FormShow();
    void btnPesquisarClick();
    void btnImportarClick();
    void BtnOkClick();
    void btn_limpa_codtceClick();
    void btnVisualizarClick();
    void btnGerarClick();
    void btn_excluir_sequenciaClick();
    void BtnOkRemessaClick();
    void BtnImportarExercAntClick();
    void Verificar_Importacao_Exercicio_Anterior();

    // The code edits' text with the mask's blank positions as blanks.
    static QString TextoCodigo(const QLineEdit* e);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void liga(QAbstractButton* botao, void (Tfrm_itens::*acao)());
    void executa(void (Tfrm_itens::*acao)());
    void montaTela();
    QWidget* montaItens();
    QWidget* montaRemessa();
    void lista(const QString& mes, int seq, bool comFiltros);
    bool podeExcluir() const;
    void fecha();
    void liberaModulo();

    std::unique_ptr<TdmItens> m_dm;
};
