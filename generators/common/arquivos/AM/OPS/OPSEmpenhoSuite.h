#pragma once
// OPS of the layouts without a register of the unpaid commitments of
// earlier years, on the walk by the orders' sequence numbers
// (OPSPorSequencia) with the withholdings typed by the revenue's name as
// written (RetencoesPeloNome): such a commitment is named by its own
// number, padded like any other, and its unit comes from its former local
// code; the payments are the apportionment rows above zero, not the
// orders' totals above zero; a document names its bank account by the
// account's court code alone.
#include "generators/common/formato/TCampo.h"
#include "generators/common/formato/TTextoAno.h"

#include <vector>

class TModuloGerador;

namespace OPSEmpenhoSuite {

void Gerar(TModuloGerador& dm);
// The same with a year's own description of a document of a kind the court
// does not name (OPSPorSequencia::TPagamentosAno::descricaoDocumento).
void Gerar_Com_Descricao(TModuloGerador& dm, const TSqlAno& descricaoDocumento);

// Records 11 and 12, for the layouts' comparison.
std::vector<TTabelaRegistro> Tabelas();

} // namespace OPSEmpenhoSuite
