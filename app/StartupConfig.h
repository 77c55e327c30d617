#pragma once
// What the program start adds to the core routines: the check that the
// installation's KWIM.INI is there, the creation of DM with a Portuguese
// explanation when the year's database does not open, and the client row the
// main window shows.
#include <QString>

class TFDConnection;

// Raises Exception with a Portuguese message when KWIM.INI is missing from
// the configuration folder or cannot be read.
void VerificaConfiguracao();

// Checks the configuration and creates DM. Raises Exception with a Portuguese
// message that says what went wrong; DM stays null then.
void CriaModuloDados();

struct TClienteExibido {
    QString nome;      // CADCLI.CLNT1
    QString exercicio; // CADCLI.MEXER
};
TClienteExibido LeClienteExibido(TFDConnection& conexao);
