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
// CONTRATOS: the shared walk with the year's records 10, 11 and 21 (its
// writer a row of the profile's table); CONV: the agreements' and grantors'
// records of the shared tables, the amendments' record 20 the year's;
// CONGE: the shared records.
class TModuloGerador;
namespace CONTRATOS_2019_ {
std::vector<TTabelaRegistro> Tabelas();
void GeraAM_CONTRATOS(TModuloGerador& dm);
} // namespace CONTRATOS_2019_
namespace CONV_2019_ { std::vector<TTabelaRegistro> Tabelas(); }

// ---- F

// ---- G

// ---- H

// ---- IP

// ---- AIP

// ---- BALANCETE

// ---- DCASP

