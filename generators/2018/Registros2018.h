#pragma once
// The 2018 records that are written from a table of their fields, as each
// court file's own file describes its tables, for comparing one year's
// layouts with another's. One line per court file.
#include "generators/common/motor/TCampo.h"

#include <vector>

std::vector<TTabelaRegistro> Registros2018();
// ---- A
class TModuloGerador;
namespace PESSOA_2018_ { void GeraAM_PESSOA(TModuloGerador& dm); }
namespace ORGAO_2018_ { void GeraAM_ORGAO(TModuloGerador& dm); }
namespace IDERP_2018_ { void GeraAM_IDERP(TModuloGerador& dm); }
namespace DCLRF_2018_ {
void GeraAM_DCLRF(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace DCLRF_2018_

// ---- B

// ---- C1

// ---- C2

// ---- E

// ---- F

// ---- G

// ---- H

// ---- IP

// ---- AIP

// ---- BALANCETE

// ---- DCASP

