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

// ---- F

// ---- G
// EMP: the shared walk without late links, contracts and agreements by kind
// alone.
class TModuloGerador;
namespace EMP_2018_ {
std::vector<TTabelaRegistro> Tabelas();
void GeraAM_EMP(TModuloGerador& dm);
} // namespace EMP_2018_

// ---- H

// ---- IP

// ---- AIP

// ---- BALANCETE

// ---- DCASP

