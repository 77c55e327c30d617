#pragma once
// OPS of the layouts without a register of the unpaid commitments of
// earlier years, on the walk by the orders' sequence numbers
// (OPSPorSequencia) with the withholdings typed by the revenue's name as
// written (RetencoesPeloNome): such a commitment is named by its own
// number, padded like any other, and its unit comes from its former local
// code; the payments are the apportionment rows above zero, not the
// orders' totals above zero; a document names its bank account by the
// account's court code alone.
#include "generators/common/arquivos/AM/OPS/OPSPorSequencia.h"
#include "generators/common/formato/TCampo.h"

#include <vector>

class TModuloGerador;

namespace OPSEmpenhoSuite {

void Gerar(TModuloGerador& dm);

// The walk's parts these layouts take, for a year that adds its own to
// them (OPSPorSequencia::Gerar with RetencoesPeloNome::Retencoes()).
const OPSPorSequencia::TPagamentosAno& Pagamentos();
// Record 11 by the commitment's own number.
const TTabelaCampos<PagamentosPorSequencia::TPagamento>& Campos11();

// Records 11 and 12, for the layouts' comparison; with a year's own record 11.
std::vector<TTabelaRegistro> Tabelas();
std::vector<TTabelaRegistro> Tabelas_Com(const TTabelaCampos<PagamentosPorSequencia::TPagamento>& registro11);

} // namespace OPSEmpenhoSuite
