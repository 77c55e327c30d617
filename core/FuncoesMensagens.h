#pragma once
// The message routines: the only way most code talks to the user.
#include "platform/ui/IDialogService.h"

#include <QString>
#include <functional>

// Mark-up (a "<" and "</" or "/>") with only an OK button goes to the HTML
// message window; everything else to the standard dialog, mark-up as typed.
void Mostra_Mensagem(const QString& Texto, TMsgDlgType Tipo, TMsgDlgButtons Botoes);
void Mensagem_OK(const QString& Texto, TMsgDlgType Tipo);
// The pressed button's modal result (mrYes is 6).
int Pergunta(const QString& Texto, TMsgDlgType Tipo, TMsgDlgButtons Botoes, TMsgDlgBtn Padrao);
QString Quebra_Linha();

bool Eh_Texto_HTML(const QString& Texto);
// The HTML message window, installed by the program; without one the text
// goes to the standard dialog as rich text.
using TMostraHTML = std::function<void(const QString& corpo, TMsgDlgType tipo)>;
void Define_Janela_HTML(TMostraHTML janela);
