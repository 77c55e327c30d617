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
#include "generators/common/arquivos/AM/RESPLIC/RESPLIC.h"
namespace REGLIC_2020_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace ABERLIC_2020_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace RESPLIC_2020_ {
Escritores::TTabelasRESPLIC Tabelas_Do_Ano();
std::vector<TTabelaRegistro> Tabelas();
} // namespace RESPLIC_2020_
namespace HABLIC_2020_ { std::vector<TTabelaRegistro> Tabelas(); }

// ---- C2

// ---- E

// ---- F

// ---- G

// ---- H
