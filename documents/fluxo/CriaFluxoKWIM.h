#pragma once
// What the main window's creation starts: the document-flow facade, made by
// a task of the shared thread pool on the year's database with the session's
// login and password, and kept in the data module. The main window does not
// wait for it; a failed creation leaves the module without a facade.
class TDM;

void Inicia_FluxoKWIM(TDM& dm);
// GAVRO.INI [PELUNARO] PermiteHttp for every HTTP request of the process.
void Aplica_Configuracao_Http_Pelunaro();
