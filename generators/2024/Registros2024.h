#pragma once
// The field tables of the 2024 records written from a table, each court
// file's described by its own file, for the comparison of one year's layouts
// with another's. One line per court file.
#include "generators/common/motor/TCampo.h"

#include <vector>

namespace EMP_2024_ { std::vector<TTabelaRegistro> Tabelas(); }

std::vector<TTabelaRegistro> Registros2024();
