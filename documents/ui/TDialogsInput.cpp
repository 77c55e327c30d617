/*
 * Runs the input dialog on the stack and copies its text out before the dialog is destroyed.
 */
#include "documents/ui/TDialogsInput.h"

#include "documents/ui/TFrmInput.h"
#include "platform/ui/IDialogService.h"

#include <QLineEdit>

bool TDialogsInput::Show(const QString& ATitle, QString& ADescription, const QString& ADefaultText)
{
    TFrmInput frm;
    frm.setWindowTitle(ATitle);
    frm.edtDescricao->setText(ADefaultText);
    const int resultado = frm.ShowModal();
    ADescription = frm.edtDescricao->text();
    // Only the test trims; the caller receives the text with its outer blanks.
    return resultado == mrOk && !ADescription.trimmed().isEmpty();
}
