#pragma once
// Gives the main window the court-registration windows, by class name.
// Called once by the program at start.
void RegistraJanelasCadastro();
