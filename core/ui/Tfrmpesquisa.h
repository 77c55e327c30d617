#pragma once
// The code-table picker: a search over one table that the caller configures
// through the public fields (see TPesquisaDados), shown modally; on OK the
// caller reads query1's current row. Closing clears the configuration, so
// one instance serves many searches.
#include "core/TPesquisaDados.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TModeloGradePesquisa;

class Tfrmpesquisa : public QDialog, public TPesquisaDados {
public:
    explicit Tfrmpesquisa(QWidget* parent = nullptr, TFDConnection* conexao = nullptr);

    QLabel* PnTitulo;
    QLineEdit* edCodigo;
    QLineEdit* edNome;
    QPushButton* btnPesquisar;
    QCheckBox* chkSomenteValidos;
    QTableView* Grade;
    QPushButton* btnConfirmar;
    QPushButton* btnCancelar;

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void pesquisa();
    void confirmaPelaGrade();
    // The controls follow the picker's state.
    void sincroniza();

    TModeloGradePesquisa* m_modelo;
};
