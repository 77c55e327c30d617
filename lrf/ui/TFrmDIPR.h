#pragma once
// The window of the pension fund's DIPR statement, one design for both
// layouts: the header list, the header's tab and one tab per detail record,
// each with its five buttons, entity box, field panel and list. Every change
// goes through the data module.
#include "core/ui/TForm.h"

#include <map>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class TDataSource;
class TdmDIPR;

class TFrmDIPR : public TForm {
    Q_OBJECT
public:
    ~TFrmDIPR() override;

    TdmDIPR* dm() const { return _dmRPPS_DIPR.get(); }

    void BtnIncluirClick();
    void BtnAlterarClick();
    void BtnExcluirClick();
    void BtnImprimirClick();
    void BtnOkClick();
    void BtnCancelClick();
    void BtnSairClick();
    void edEmpresaExit();
    void btnEntidadeClick();
    // The buttons of a detail tab: "VISUALIZAR", "EDITAR" or any other mode.
    void habilitaBotoesDetalhe(int tipoRegistro, const QString& modo);
    void incluirDetalheClick(int tipo);
    void alterarDetalheClick(int tipo);
    void excluirDetalheClick(int tipo);
    void salvarDetalheClick(int tipo);
    void cancelarDetalheClick(int tipo);
    void entidadeDetalheExit(int tipo);
    void entidadeDetalheClick(int tipo);

protected:
    explicit TFrmDIPR(std::unique_ptr<TdmDIPR> dm, QWidget* parent);
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct Detalhe {
        TDataSource* fonte = nullptr;
        QWidget* aba = nullptr;
        QWidget* painel = nullptr;
        QToolButton* botoes[5] = {};
        QLineEdit* entidade = nullptr;
        QLabel* nome = nullptr;
        QTableView* grade = nullptr;
    };

    void montaTela();
    QWidget* montaCabecalho();
    QWidget* montaDetalhe(int tipo);
    QTableView* grade(QWidget* pai, const char* nome, TDataSource* fonte, const std::vector<std::pair<const char*, const char*>>& colunas);
    void estadoNavegacao();
    void estadoEdicao();
    void executa(const std::function<void()>& passo);

    std::unique_ptr<TdmDIPR> _dmRPPS_DIPR;
    bool m_iniciado = false;
    TDataSource* m_fonte10 = nullptr;
    std::map<int, Detalhe> m_detalhes;
    QTabWidget* m_paginas = nullptr;
    QWidget* m_visualizar = nullptr;
    QWidget* m_aba10 = nullptr;
    QWidget* grpEntidade = nullptr;
    QLineEdit* edEmpresa = nullptr;
    QToolButton* btnEntidade = nullptr;
    QLabel* lblNome = nullptr;
    QPushButton* BtnIncluir = nullptr;
    QPushButton* BtnAlterar = nullptr;
    QPushButton* BtnExcluir = nullptr;
    QPushButton* BtnImprimir = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnSair = nullptr;
};
