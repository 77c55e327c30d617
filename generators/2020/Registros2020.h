#pragma once
// The 2020 records that are written from a table of their fields, as each
// court file's own file describes its tables, for comparing one year's
// layouts with another's. One line per court file.
#include "generators/common/motor/TCampo.h"

#include <vector>

std::vector<TTabelaRegistro> Registros2020();
// ---- A

// ---- B

// ---- C1

// ---- C2

// ---- E

// ---- F
// NTF: the shared walk's records in the year's fields, and its items (11).
namespace NTF_2020_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace CVC_2020_ { std::vector<TTabelaRegistro> Tabelas(); }

// ---- G

// ---- H

// ---- IP

// ---- AIP

// ---- BALANCETE

// ---- DCASP

// ---- EDITAL

// ---- OBRA
namespace EXEOBRAS_2020_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace CADOBRAS_2020_ { std::vector<TTabelaRegistro> Tabelas(); }
