#pragma once
// The permissions window: per user of the suite, which of the main window's
// options the user may open.
#include "app/TdmPermissao.h"
#include "core/ui/TForm.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class TDataSetModel;

class TFrmPermissao : public TForm {
    Q_OBJECT
public:
    explicit TFrmPermissao(const std::vector<TOpcaoPermissao>& opcoes, QWidget* parent = nullptr);
    ~TFrmPermissao() override;

    TdmPermissao& dm() { return *m_dm; }

    // The buttons' actions, as the user triggers them.
    void Alterar();
    void Confirmar();
    void Cancelar();
    // A click on a cell of the options grid (row and column of the grid).
    void ClicaOpcao(int linha, int coluna);

    QTableView* GridUsuarios() const { return m_gridUsuarios; }
    QTableView* GridOpcoes() const { return m_gridOpcoes; }
    QWidget* PainelOpcoes() const { return m_painelOpcoes; }
    QPushButton* BotaoAlterar() const { return m_btnAlterar; }
    QPushButton* BotaoConfirmar() const { return m_btnConfirmar; }
    QPushButton* BotaoCancelar() const { return m_btnCancelar; }
    QLabel* Status() const { return m_status; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void montaTela();
    void modoEdicao(bool editando);
    void selecionaUsuario(int linha);

    std::unique_ptr<TdmPermissao> m_dm;
    TDataSetModel* m_modeloUsuarios = nullptr;
    TDataSetModel* m_modeloOpcoes = nullptr;
    QLineEdit* m_pesquisa = nullptr;
    QTableView* m_gridUsuarios = nullptr;
    QTableView* m_gridOpcoes = nullptr;
    QWidget* m_painelOpcoes = nullptr;
    QTabWidget* m_paginas = nullptr;
    QToolButton* m_marcaTodos = nullptr;
    QPushButton* m_btnAlterar = nullptr;
    QPushButton* m_btnConfirmar = nullptr;
    QPushButton* m_btnCancelar = nullptr;
    QPushButton* m_btnSair = nullptr;
    QLabel* m_status = nullptr;
    bool m_iniciado = false;
};
