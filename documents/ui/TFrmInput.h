#pragma once
// The browser's one-line input: "Descrição", an edit box, "Salvar" and
// "Cancelar". Shown through TDialogsInput::Show. Enter in the edit box moves
// on as Tab does; the main window stays blocked while the dialog is up.
#include "controls/IBlockUI.h"
#include "core/ui/TForm.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFrmInput : public TForm {
    Q_OBJECT
public:
    explicit TFrmInput(QWidget* parent = nullptr);

    QLabel* lblDescricao;
    QLineEdit* edtDescricao;
    QPushButton* btnSalvar;
    QPushButton* btnCancelar;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    IBlockUIRef FBlockUI;
};
