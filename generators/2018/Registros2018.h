#pragma once
// The 2018 records that are written from a table of their fields, as each
// court file's own file describes its tables, for comparing one year's
// layouts with another's. One line per court file.
#include "generators/common/motor/TCampo.h"

#include <vector>

std::vector<TTabelaRegistro> Registros2018();
// ---- A

// ---- B

// ---- C1

// ---- C2

// ---- E
// CONTRATOS: the shared writer of the execution period as a text, the
// contractor alone cited; CONV: the agreements' and grantors' records the
// year's, the amendments' the shared; CONGE: the shared records 10 and 20.
class TModuloGerador;
namespace CONTRATOS_2018_ { void GeraAM_CONTRATOS(TModuloGerador& dm); }
namespace CONV_2018_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace CONGE_2018_ { std::vector<TTabelaRegistro> Tabelas(); }

// ---- F

// ---- G

// ---- H

// ---- IP

// ---- AIP

// ---- BALANCETE

// ---- DCASP

