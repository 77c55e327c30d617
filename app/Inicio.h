#pragma once
// The program start, step by step in its order: Prepara_Programa, the command
// line (Define_Opcoes_Programa, Aplica_Linha_Comando), Abre_Sessao, the main
// window, Cria_Modulos_Sessao, the message loop, Encerra_Modulos. main() runs
// exactly these; so do the tests that start the program as it really runs.
#include "app/Sessao.h"

class QCommandLineParser;

// Once the application object exists: the program's names, the Portuguese
// platform texts, the standard windows, the audit layer, the chart-of-accounts
// rules, the page views of the windows and the dialog kit's errors.
void Prepara_Programa();

// The program's options: --config-dir, --screenshot and the session's.
void Define_Opcoes_Programa(QCommandLineParser& parser);
// The folder of --config-dir becomes the program folder; returns the session
// handed over (the password leaves the environment).
TSessaoInformada Aplica_Linha_Comando(const QCommandLineParser& parser);
// The picture of the main window asked for with --screenshot; empty: none.
QString Arquivo_Imagem(const QCommandLineParser& parser);
// --cria-usuario-anexos: the maintenance step that adds the attachment login.
bool Pede_Usuario_Anexos(const QCommandLineParser& parser);

// DM on the installation's KWIM.INI, then the check of the session handed
// over. False when the program must end: the user has been told why and
// nothing of the step is left.
bool Abre_Sessao(const TSessaoInformada& sessao);

// After the main window has taken the session over: the base data module and
// the application audit log.
void Cria_Modulos_Sessao();

// Frees the modules of the start, the last created first.
void Encerra_Modulos();
