#pragma once
// What the program start adds to the core routines: the check that the
// installation's KWIM.INI is there and the creation of DM with a Portuguese
// explanation when the year's database does not open.

// Raises Exception with a Portuguese message when KWIM.INI is missing from
// the configuration folder or cannot be read.
void VerificaConfiguracao();

// Checks the configuration and creates DM. Raises Exception with a Portuguese
// message that says what went wrong; DM stays null then.
void CriaModuloDados();
