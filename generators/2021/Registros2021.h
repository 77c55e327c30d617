#pragma once
// The 2021 records that are written from a table of their fields, as each
// court file's own file describes its tables, for comparing one year's
// layouts with another's. One line per court file.
#include "generators/common/motor/TCampo.h"

#include <vector>

namespace CAIXA_2021_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace DCLRF_2021_ { std::vector<TTabelaRegistro> Tabelas(); }

std::vector<TTabelaRegistro> Registros2021();
