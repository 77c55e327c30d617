#pragma once
// The complementary LRF data of the monthly package: one row per month with
// its amounts, the revenue-target answer with the corrective measures, the
// personnel expenses not executed in the budget, and the list of the months
// already kept.
#include "core/ui/TForm.h"

#include <memory>
#include <vector>

class QAbstractTableModel;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QWidget;
class TClientDataSet;
class TDataSource;
class TDBMemo;
class TEvDBNumEdit;
class TModeloEdicaoLRF;
class TdmDadosLRF;

class TFrmDadosLRF : public TForm {
    Q_OBJECT
public:
    explicit TFrmDadosLRF(QWidget* parent = nullptr);
    ~TFrmDadosLRF() override;

    // Null until the window has shown.
    TdmDadosLRF* dm() const { return _dmDadosLRF.get(); }
    int Ano() const { return ano; }

    // The buttons' actions, as the user triggers them.
    void BtnIncluirClick();
    void BtnAlterarClick();
    void BtnExcluirClick();
    void BtnOkClick();
    void BtnCancelClick();
    void BtnSairClick();
    // The month chosen: the bimester figures, and the row's month while editing.
    void ComboBox1Change();
    // The controls that are not bound to a field, from the current row.
    void preencheCampos();
    // F2 in the expenses grid: the expense natures to choose from.
    void pesquisaNatureza();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void FormShow();
    void montaTela();
    QWidget* montaDados();
    QWidget* montaMedidas();
    QWidget* montaDespesas();
    QWidget* navegador(const char* sufixo, TClientDataSet TdmDadosLRF::*cds, QTableView* grade);
    void navega(TClientDataSet& cds, const QString& acao, QTableView* grade);
    void Abrir_Arquivo();
    void ajustaCampos();
    void aplicaExercicio();
    void estadoNavegacao();
    void estadoEdicao();
    void marcaMeta(int meta);
    int metaMarcada() const;
    void liberaDados();
    void DBGrid1CellClick(int linha);
    bool DBGrid3KeyDown(int tecla);
    void mostraAtual(QTableView* grade, TModeloEdicaoLRF* modelo, int linha);
    void focaControle(const QString& nome);

    std::unique_ptr<TdmDadosLRF> _dmDadosLRF;
    int ano = 0;
    bool m_iniciado = false;

    TDataSource* m_fonte = nullptr;
    QAbstractTableModel* m_modeloVisao = nullptr;
    TModeloEdicaoLRF* m_modeloMedidas = nullptr;
    TModeloEdicaoLRF* m_modeloDespesas = nullptr;

    QTabWidget* m_paginas = nullptr;
    QWidget* m_configurar = nullptr;
    QWidget* m_visualizar = nullptr;
    QTabWidget* m_paginasDados = nullptr;
    QWidget* m_pgDados = nullptr;
    QWidget* m_pgMedidas = nullptr;
    QWidget* m_pgDespesas = nullptr;

    QComboBox* ComboBox1 = nullptr;
    QLabel* lbBimestre = nullptr;
    QLabel* lbRecPrevista = nullptr;
    QLabel* lbRecArrecadada = nullptr;
    QRadioButton* radSim = nullptr;
    QRadioButton* radNao = nullptr;
    QButtonGroup* m_meta = nullptr;
    QWidget* pnRecursosNaoAplicados = nullptr;
    QWidget* pnAjustesRPPS = nullptr;
    QWidget* pnDotIniContr = nullptr;
    QWidget* pnDotIniInst = nullptr;
    QWidget* gbAjusteMetodologico = nullptr;
    QWidget* pnMedidasAdotadas = nullptr;
    QWidget* pnMedidas = nullptr;
    TDBMemo* memoMedidasCorretivas = nullptr;
    TDBMemo* memoMedidasAdotadas = nullptr;
    QTableView* DBGrid1 = nullptr;
    QTableView* DBGrid2 = nullptr;
    QTableView* DBGrid3 = nullptr;
    QWidget* DBNavigator1 = nullptr;
    QWidget* DBNavigator2 = nullptr;
    QPushButton* BtnIncluir = nullptr;
    QPushButton* BtnAlterar = nullptr;
    QPushButton* BtnExcluir = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnSair = nullptr;
    // The value edits and memos that Enter leaves for the next control.
    std::vector<QWidget*> m_avancam;
};
