#pragma once
// DISPENSA of the monthly package: the month's waivers and
// unenforceabilities, as the years that write it alike take it, each by its
// own field tables.
#include "generators/common/arquivos/AM/DISPENSA/RegistrosDispensa.h"
#include "generators/common/perfil/TRegraLida.h"

#include <vector>

namespace Escritores {

void GeraAM_DISPENSA(TModuloGerador& dm, const TTabelasDISPENSA& tabelas = Tabelas_DISPENSA_Processo16());
std::vector<TTabelaRegistro> Tabelas_AM_DISPENSA(const TTabelasDISPENSA& tabelas = Tabelas_DISPENSA_Processo16());
// The rules `tabelas` binds, for the rule ledger.
std::vector<TRegraLida> Regras_AM_DISPENSA(const TTabelasDISPENSA& tabelas = Tabelas_DISPENSA_Processo16());

} // namespace Escritores
