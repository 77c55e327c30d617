#pragma once
// The considerations window: the user's texts that the CONSID files of the
// packages carry, typed per submission, module and court file, and the list
// of those already kept.
#include "core/ui/TForm.h"

#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class TDBComboBox;
class TDBEdit;
class TDBMemo;
class TDataSetModel;
class TDataSource;
class TdmConsid;

class TFrmConsid : public TForm {
    Q_OBJECT
public:
    explicit TFrmConsid(QWidget* parent = nullptr);
    ~TFrmConsid() override;

    // Null until the window has shown.
    TdmConsid* dm() const { return _dmConsid.get(); }
    int Ano() const { return ano; }

    // The buttons' actions, as the user triggers them.
    void BtnIncluirClick();
    void BtnAlterarClick();
    void BtnExcluirClick();
    void BtnOkClick();
    void BtnCancelClick();
    void BtnSairClick();
    // The file list of the chosen module and the exercise.
    void preencheComboArquivo();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void FormShow();
    void montaTela();
    void estadoNavegacao();
    void estadoEdicao();
    void ajustaCampos();
    void edtproclicExit();

    std::unique_ptr<TdmConsid> _dmConsid;
    int ano = 0;
    bool m_iniciado = false;

    TDataSource* m_fonte = nullptr;
    TDataSetModel* m_modelo = nullptr;
    QTabWidget* m_paginas = nullptr;
    QWidget* m_configurar = nullptr;
    QWidget* m_visualizar = nullptr;
    TDBComboBox* cbMesRemessa = nullptr;
    TDBEdit* edAnoRemessa = nullptr;
    TDBComboBox* cbMesConsid = nullptr;
    TDBEdit* edAnoConsid = nullptr;
    TDBComboBox* cbModulo = nullptr;
    TDBComboBox* cbArquivo = nullptr;
    QLabel* lbEntidade = nullptr;
    TDBEdit* edtentidade = nullptr;
    QLabel* lbProcLic = nullptr;
    TDBEdit* edtproclic = nullptr;
    TDBMemo* memoConsid = nullptr;
    QTableView* m_grade = nullptr;
    QPushButton* BtnIncluir = nullptr;
    QPushButton* BtnAlterar = nullptr;
    QPushButton* BtnExcluir = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnSair = nullptr;
};
