#pragma once
// The 2021 records that are written from a table of their fields, as each
// court file's own file describes its tables, for comparing one year's
// layouts with another's. One line per court file.
#include "generators/common/arquivos/AM/JULGLIC/JULGLIC.h"
#include "generators/common/arquivos/AM/RESPLIC/RESPLIC.h"
#include "generators/common/motor/TCampo.h"

#include <vector>

// ---- the procurement files
namespace ABERLIC_2021_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace HABLIC_2021_ { std::vector<TTabelaRegistro> Tabelas(); }
// The discounts (20) and global prices (50) of the item lines, alike in the
// judgement and the homologation files.
namespace JULGLIC_2021_ {
const Homologados::TTabela& k20();
const Homologados::TTabela& k50();
Escritores::TTabelasJULGLIC Tabelas_Do_Ano();
std::vector<TTabelaRegistro> Tabelas();
} // namespace JULGLIC_2021_
namespace HOMOLIC_2021_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace PARELIC_2021_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace RESPLIC_2021_ {
Escritores::TTabelasRESPLIC Tabelas_Do_Ano();
std::vector<TTabelaRegistro> Tabelas();
} // namespace RESPLIC_2021_

std::vector<TTabelaRegistro> Registros2021();
