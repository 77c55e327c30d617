#pragma once
// The person lookup: the persons of DESFOR by name, searched by code, legal
// name or trade name. The caller shows it modally and, on OK with a row,
// reads CODIGO of qrFornecedor.
#include "platform/db/TFDQuery.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class TFDConnection;
class TModeloGradePesquisa;

class TFrmPesqFornecedor : public QDialog {
public:
    // On `conexao`, or DM's main connection when none is given.
    explicit TFrmPesqFornecedor(QWidget* parent = nullptr, TFDConnection* conexao = nullptr);

    // CODIF, NOME, NOM_FANT, CEPCI, MATRICULA, INSMF and CODIGO (the code again, for the caller).
    TFDQuery qrFornecedor;

    QLabel* PnTitulo = nullptr;
    QGroupBox* rgOpcoes = nullptr;
    QRadioButton* rbCodigo = nullptr;
    QRadioButton* rbRazaoSocial = nullptr;
    QRadioButton* rbNomeFantasia = nullptr;
    QGroupBox* rgFiltro = nullptr;
    QRadioButton* rbComecaCom = nullptr;
    QRadioButton* rbContem = nullptr;
    QLineEdit* edtPesquisa = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QTableView* Grade = nullptr;
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnNovo = nullptr;

    // Reopens the list with the search typed; every person when it is blank.
    void Pesquisar();
    // Toggles ascending and descending order by the field.
    void OrdenaPor(const QString& campo);
    // The field the list is ordered by now.
    QString CampoOrdenado() const;

    // The lookup modal on `pai`: true with the chosen person's code.
    static bool Escolher(QWidget* pai, QString& codigo);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void opcaoMudou();

    TModeloGradePesquisa* m_modelo = nullptr;
};
