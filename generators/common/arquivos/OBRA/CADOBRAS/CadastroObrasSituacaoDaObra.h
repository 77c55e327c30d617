#pragma once
// CADOBRAS of the layouts whose works keep their situation on their own row
// and whose works are read by their sequence numbers: the inspectors who
// began on a works in the month, the works' situations with a stoppage's
// record, the measurements with their photos.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <vector>

namespace Escritores {

void GeraOBRA_CADOBRAS_Situacao_Da_Obra(TModuloGerador& dm);

// The tables described for the comparison of years.
std::vector<TTabelaRegistro> Tabelas_OBRA_CADOBRAS_Situacao_Da_Obra();
std::vector<TRegraLida> Regras_OBRA_CADOBRAS_Situacao_Da_Obra();

} // namespace Escritores
