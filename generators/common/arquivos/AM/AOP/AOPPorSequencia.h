#pragma once
// AOP of the years that name the orders by their sequence numbers
// (ORDPGSEQ), with three-character sources: the annulments of payment
// orders and the returned advances of the period (10), each with what it
// annulled per commitment and liquidation (11); "99;" without any.
#include "generators/common/arquivos/AM/PagamentosPorSequencia.h"
#include "generators/common/formato/TCampo.h"
#include "generators/common/formato/TTextoAno.h"

#include "platform/base/Variant.h"

#include <QString>
#include <utility>
#include <vector>

class TModuloGerador;

namespace AOPPorSequencia {

// What an annulment took back of a commitment and liquidation (record 11):
// the commitment both as its court number (padded unless an unpaid
// commitment of earlier years) and as the suite's own, padded; the
// liquidation both as the court reads it (none for a processed unpaid
// commitment) and as read, padded, with its date.
struct TItemAnulacao {
    QString sequencia, tipo, empenho, empenhoSuite, dtEmpenho, liquidacao, dtLiquidacao, fonte, valor;
    QString liquidacaoLida, dtLiquidacaoLida;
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
    // SQL over the liquidation "v" and the allocation "dd": the number and
    // the date of the annulled payment's liquidation. Empty:
    // PagamentosPorSequencia's, none for a processed unpaid commitment.
    TSqlAno nroLiquidacao{}, dtLiquidacao{};
};

// Record 11 with the suite's own commitment number, padded whatever the
// kind; the layouts without a register of earlier years' unpaid
// commitments: the unit of the former local code, the apportionment rows
// below zero, that record 11.
const TTabelaCampos<TItemAnulacao>& Campos11_Empenho_Suite();
const TAnulacoesAno& Anulacoes_Sem_Restos();

// With the newer years' unit and record 11; with the year's `ano`.
void Gerar(TModuloGerador& dm);
void Gerar_Do_Ano(TModuloGerador& dm, const TAnulacoesAno& ano);

// The pieces of a year that selects its annulments its own way (the file
// open): the month's annulled payments, as the SELECT of record 10 (codunidade,
// nroop, dtpagamento, nroanulacaoop, dtanulacaoop, justificativaanulacao,
// vlanulacaoop) and of record 11 (Colunas11() and vlanulacaoop), each over
// :EMPRESA, :INICIO and :FIM (Periodo()); then the records of CdsAux's
// annulments, each with CdsAux1's items of its order, payment date,
// annulment and unit, "99;" without any, and the file closed.
struct TAnulacoes {
    QString registro10, registro11;
};
TAnulacoes Anulacoes_Do_Mes(TModuloGerador& dm, const TAnulacoesAno& ano);
QString Colunas11();
std::vector<std::pair<QString, Variant>> Periodo(const TModuloGerador& dm);
void Gravar(TModuloGerador& dm, const TAnulacoesAno& ano);

// Record 11's fields, for the layouts' comparison.
std::vector<TTabelaRegistro> Tabelas(const TTabelaCampos<TItemAnulacao>& registro11 = Campos11());

} // namespace AOPPorSequencia
