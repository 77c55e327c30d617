#pragma once
// The generic grid search: the caller sets VarPesqSQL (and may preset
// VarCampoFiltro), shows it modally and reads cdsPesquisa's current row on OK.
#include "core/TPesquisarDados.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TModeloGradePesquisa;

class TFrmPesquisar : public QDialog, public TPesquisarDados {
public:
    explicit TFrmPesquisar(QWidget* parent = nullptr, TFDConnection* conexao = nullptr);

    QLabel* lblPesquisar;
    QLabel* lblDica;
    QLineEdit* edFiltro;
    QTableView* Grade;
    QPushButton* btnConfirmar;
    QPushButton* btnCancelar;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void escolheColuna(int coluna);

    TModeloGradePesquisa* m_modelo;
};
