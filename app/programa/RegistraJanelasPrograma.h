#pragma once
// Makes every work window of the program known to the main window by class
// name: the program's start and the tests that open the windows as the
// program does register them through this one list.
void Registra_Janelas_Programa();
