#pragma once
// The 2019 records that are written from a table of their fields, as each
// court file's own file describes its tables, for comparing one year's
// layouts with another's. One line per court file.
#include "generators/common/motor/TCampo.h"

#include <vector>

std::vector<TTabelaRegistro> Registros2019();
// ---- A

// ---- B

// ---- C1

// ---- C2

// ---- E

// ---- F
// CVC: the shared walk's records, record 10 in the year's fields.
namespace CVC_2019_ { std::vector<TTabelaRegistro> Tabelas(); }

// ---- G

// ---- H
// AOP: the shared walk's record 11 by the suite's own commitment number.
namespace AOP_2019_ { std::vector<TTabelaRegistro> Tabelas(); }

// ---- IP

// ---- AIP

// ---- BALANCETE

// ---- DCASP

