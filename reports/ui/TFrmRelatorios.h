#pragma once
// The list of the court-resolution statements: a click on one opens its
// window modally. The data module lives while the list is shown and is
// handed to the excess-collection credits window; the other statements'
// windows are found by class name among the module's windows.
#include "core/ui/TForm.h"

#include <memory>

class QLabel;
class QPushButton;
class QTreeWidget;
class TDmRelatorios;

class TFrmRelatorios : public TForm {
    Q_OBJECT
public:
    explicit TFrmRelatorios(QWidget* parent = nullptr);
    ~TFrmRelatorios() override;

    QLabel* PnTitulo = nullptr;
    QTreeWidget* lstMensais = nullptr;
    QPushButton* fechar = nullptr;

    std::unique_ptr<TDmRelatorios> _dmRelatorios;

    // The window class each entry opens, by the entry's index.
    static QString ClasseDoItem(int indice);

    void FormShow();
    void FormClose();
    void lstMensaisClick();

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    // Shows the statement's window modally and frees it.
    virtual void abreModal(QWidget* janela);
};

// Makes the list window known to the main window by its class name.
void Registra_Janelas_Relatorios();
