#pragma once
// Gives the attachment store its browser window: TKXFileManager::AbrirJanela
// then makes a TFrmFileManager, shows it modally and frees it. Called once
// by the program at start.
void RegistraJanelaKXFileManager();
