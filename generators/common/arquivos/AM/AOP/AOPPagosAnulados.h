#pragma once
// AOP of the layouts whose annulments are the month's annulled payments of
// the walk by the orders' sequence numbers (AOPPorSequencia), with the unit
// of the former local code, the apportionment rows below zero and record 11
// by the suite's own commitment number, and the commitments annulled after
// their payment (an annulling commitment of kind "DA" paid back in the
// month): numbered by the liquidation and dated by the annulling
// commitment, each of its payment orders once. No returned advances.
#include "generators/common/arquivos/AM/AOP/AOPPorSequencia.h"
#include "generators/common/formato/TCampo.h"

#include <vector>

class TModuloGerador;

namespace AOPPagosAnulados {

// The whole file; "99;" without any annulment. With a year's own parts of
// the annulled payments (AOPPorSequencia::Anulacoes_Sem_Restos()'s and its
// own).
void Gerar(TModuloGerador& dm);
void Gerar_Do_Ano(TModuloGerador& dm, const AOPPorSequencia::TAnulacoesAno& ano);

// Record 10's and 11's fields, for the layouts' comparison.
std::vector<TTabelaRegistro> Tabelas();

} // namespace AOPPagosAnulados
