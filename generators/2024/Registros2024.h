#pragma once
// The field tables of the records the 2024 layout year writes from a table,
// one exported function per court file, gathered for the comparison of years.
#include "generators/common/motor/TCampo.h"

#include <vector>

// One function per court file.
namespace PARTLIC_2024_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace PARELIC_2024_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace REGADESAO_2024_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace DISPENSA_2024_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace JULGLIC_2024_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace HOMOLIC_2024_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace RESPLIC_2024_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace HABLIC_2024_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace ABERLIC_2024_ { std::vector<TTabelaRegistro> Tabelas(); }

std::vector<TTabelaRegistro> Registros2024();
