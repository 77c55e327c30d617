#pragma once
// The 2019 records that are written from a table of their fields, as each
// court file's own file describes its tables, for comparing one year's
// layouts with another's. One line per court file.
#include "generators/common/motor/TCampo.h"

#include <vector>

std::vector<TTabelaRegistro> Registros2019();
// ---- A
class TModuloGerador;
namespace ORGAO_2019_ { void GeraAM_ORGAO(TModuloGerador& dm); }
namespace PESSOA_2019_ { void GeraAM_PESSOA(TModuloGerador& dm); }
namespace PARPPS_2019_ {
void GeraAM_PARPPS(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace PARPPS_2019_
namespace DCLRF_2019_ {
void GeraAM_DCLRF(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace DCLRF_2019_
namespace DDC_2019_ { void GeraAM_DDC(TModuloGerador& dm); }
namespace IDERP_2019_ { void GeraAM_IDERP(TModuloGerador& dm); }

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

