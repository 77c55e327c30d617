#pragma once
// The entry point of the browser's one-line input (TFrmInput).
#include <QString>

class TDialogsInput {
public:
    // Shows the dialog modally with the title as caption and the default in
    // its edit box. ADescription receives the box's text however the dialog
    // ended; true only when "Salvar" was pressed and the text is not blank.
    static bool Show(const QString& ATitle, QString& ADescription, const QString& ADefaultText);
};
