#pragma once
// Puts the platform's windows behind the services the logic calls: the Qt
// dialog service as the default one, and the report's preview, printer and
// "Salvar como". Once at the start of a program with windows.
void Instala_Janelas_Plataforma();
// Takes them away again (a test that installed them puts things back).
void Remove_Janelas_Plataforma();
