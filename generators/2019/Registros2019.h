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

// ---- G
// EMP: the shared walk with the year's own officer, procurement kind and
// earlier exercises' unit; LQD: the shared walk with the year's own officer;
// ALQ: the year's own annulments; RSP: the shared walk of the configured
// unpaid commitments.
class TModuloGerador;
namespace EMP_2019_ {
std::vector<TTabelaRegistro> Tabelas();
void GeraAM_EMP(TModuloGerador& dm);
} // namespace EMP_2019_
namespace LQD_2019_ {
std::vector<TTabelaRegistro> Tabelas();
void GeraAM_LQD(TModuloGerador& dm);
} // namespace LQD_2019_
namespace ALQ_2019_ {
std::vector<TTabelaRegistro> Tabelas();
void GeraAM_ALQ(TModuloGerador& dm);
} // namespace ALQ_2019_

// ---- H

// ---- IP

// ---- AIP

// ---- BALANCETE

// ---- DCASP

