#pragma once
// Puts the shared windows in place, once at the start of the program, before
// the first window opens: the HTML message window of the message routines,
// the application's error handler (installed the first time the
// configuration folder is looked up), the wait window of ShowCarregando and
// the screen of TWait.
// The error handler only sees what the event loop lets through when the
// program's application object is a TAplicacao. The platform's windows
// (Instala_Janelas_Plataforma) come with them.
void Instala_Janelas_Padrao();
// Takes them all away again (a test that installed them puts things back).
void Remove_Janelas_Padrao();
