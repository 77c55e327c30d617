#pragma once
// AOP of the years that name the orders by their sequence numbers
// (ORDPGSEQ), with three-character sources: the annulments of payment
// orders and the returned advances of the period (10), each with what it
// annulled per commitment and liquidation (11); "99;" without any.
#include "generators/common/arquivos/AM/PagamentosPorSequencia.h"
#include "generators/common/motor/TCampo.h"

#include <QString>
#include <vector>

class TModuloGerador;

namespace AOPPorSequencia {

// What an annulment took back of a commitment and liquidation (record 11):
// the commitment both as its court number (padded unless an unpaid
// commitment of earlier years) and as the suite's own, padded.
struct TItemAnulacao {
    QString sequencia, tipo, empenho, empenhoSuite, dtEmpenho, liquidacao, dtLiquidacao, fonte, valor;
};
// Record 11 with the commitment's court number.
const TTabelaCampos<TItemAnulacao>& Campos11();

// What a year takes its own way: the unit of an annulled payment (SQL over
// PagamentosPorSequencia's aliases), a condition each annulling
// apportionment row "rp" must meet (none: the groups' totals below zero
// decide), and record 11's table.
struct TAnulacoesAno {
    QString unidade = PagamentosPorSequencia::SQL_Unidade();
    QString linha = {};
    const TTabelaCampos<TItemAnulacao>* registro11 = &Campos11();
};

// With the newer years' unit and record 11; with the year's `ano`.
void Gerar(TModuloGerador& dm);
void Gerar_Do_Ano(TModuloGerador& dm, const TAnulacoesAno& ano);

// Record 11's fields, for the layouts' comparison.
std::vector<TTabelaRegistro> Tabelas(const TTabelaCampos<TItemAnulacao>& registro11 = Campos11());

} // namespace AOPPorSequencia
