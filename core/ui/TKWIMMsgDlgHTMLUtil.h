#pragma once
// The message window for texts with mark-up (lists of validation problems,
// tables of errors): the message dialog of the type, with its text shown as a
// page in a rich-text view that runs no script and loads nothing from files
// or the network. The window sizes itself from a rough count of the lines the
// mark-up makes.
#include "platform/ui/IDialogService.h"

#include <QSize>
#include <QString>
#include <memory>

class QDialog;

class TKWIMMsgDlgHTMLUtil {
public:
    // Shows the window modally; returns when it is closed.
    static void Show(const QString& ACorpoMsg, TMsgDlgType ATipo);

    // The window for the text, not yet shown; the caller owns it. Centred on
    // the primary screen and sized for its work area.
    static std::unique_ptr<QDialog> CriaJanela(const QString& ACorpoMsg, TMsgDlgType ATipo);

    // The text as the window shows it: mark-up as given; any other text
    // escaped, its line breaks kept.
    static QString CorpoExibido(const QString& ACorpoMsg);
    // Weighted count of the tags that make lines.
    static int EstimaLinhas(const QString& ACorpoMsg);
    // The page handed to the view: the text inside the standard head, unless
    // it already is a whole page (holds "<body>").
    static QString TextoPagina(const QString& ACorpoMsg);
    // Client size for an estimate, given the height of the screen's work area
    // and what the window frame adds to the client height.
    static QSize TamanhoCliente(int Estimativa, int AlturaAreaTrabalho, int AlturaMoldura);
};
