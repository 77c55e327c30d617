#pragma once
// The field tables of the records the 2026 layout year writes from a table,
// one exported function per court file, gathered for the comparison of years.
#include "generators/common/motor/TCampo.h"

#include <vector>

// One function per court file.
namespace PARTLIC_2026_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace PARELIC_2026_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace REGADESAO_2026_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace DISPENSA_2026_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace JULGLIC_2026_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace HOMOLIC_2026_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace HABLIC_2026_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace ABERLIC_2026_ { std::vector<TTabelaRegistro> Tabelas(); }

std::vector<TTabelaRegistro> Registros2026();
