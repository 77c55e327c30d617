#pragma once
// The entity picker: the entities by name; the caller shows it modally and,
// on OK, reads EMPRESA and NOME of cdsLocEmpresa.
#include "core/TPesquisaEmpresaDados.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;
class TModeloGradePesquisa;

class TFrmPesquisaEmpresa : public QDialog, public TPesquisaEmpresaDados {
public:
    explicit TFrmPesquisaEmpresa(QWidget* parent = nullptr, TFDConnection* conexao = nullptr);

    // The picker over the year's database, modal on `pai`: true with the
    // chosen entity's code and name, false when cancelled or without a
    // database.
    static bool Escolher(QWidget* pai, QString& empresa, QString& nome);
    // The name of the typed entity code into `rotulo`, cleared for an empty
    // code; false when no entity has the code, for the caller to offer the
    // picker.
    static bool MostraNome(const QString& codigo, QLabel* rotulo);

    QLabel* PnTitulo;
    QTableView* Grade;
    QPushButton* btnConfirmar;
    QPushButton* btnCancelar;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TModeloGradePesquisa* m_modelo;
};
