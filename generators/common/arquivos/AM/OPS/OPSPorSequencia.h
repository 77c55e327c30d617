#pragma once
// OPS of the years that name the orders by their sequence numbers
// (ORDPGSEQ), with three-character sources and the lines' number restarting
// with each order: the month's payment orders of the budget expense and of
// the unpaid commitments of earlier exercises (10), what each paid per
// commitment and liquidation (11), the documents that settled it (12) and
// the amounts withheld (13); "99;" in a month without payments. An order
// paid on several days of the month has one record 10 with the lines of
// every day under it. What the years write their own way is the type of a
// withholding and record 13, and (TPagamentosAno) the unit, the rows taken
// and records 11 and 12.
#include "generators/common/arquivos/AM/PagamentosPorSequencia.h"
#include "generators/common/formato/TCampo.h"
#include "generators/common/formato/TTextoAno.h"

#include <QString>
#include <vector>

class TModuloGerador;
class TListasRemessa;

namespace OPSPorSequencia {

struct TRetencoes {
    // SQL: the type of a withholding on budget revenue, over the revenue's
    // name (rectab "f"), and on extra-budget revenue, over its type
    // (tipo_extra "tx").
    QString porNome, porTipo;
    // Record 13: CdsAux3's current withholding under the record 11 `linha`.
    void (*registro13)(TModuloGerador& dm, const QString& linha);
};

// A document that settled an order's line (record 12): the bank account
// both as its court code alone and as that code, else its number.
struct TDocumentoOP {
    QString codigo, tipo, numero, conta, codigoTce, fonte, descricao, data, valor;
};

// Record 11 with the commitment's court number (padded unless an unpaid
// commitment of earlier years), record 12 with the account's court code,
// else its number.
const TTabelaCampos<PagamentosPorSequencia::TPagamento>& Campos11();
const TTabelaCampos<TDocumentoOP>& Campos12();

// What a year takes its own way besides the withholdings: the unit of a
// payment (SQL over PagamentosPorSequencia's aliases), a condition each
// apportionment row "rp" of the payments must meet (none: the orders'
// totals above zero decide), and the tables of records 11 and 12.
struct TPagamentosAno {
    QString unidade = PagamentosPorSequencia::SQL_Unidade();
    QString linha = {};
    const TTabelaCampos<PagamentosPorSequencia::TPagamento>* registro11 = &Campos11();
    const TTabelaCampos<TDocumentoOP>* registro12 = &Campos12();
    // SQL over the document "cq" and its kind "doc": the description of a
    // document of a kind the court does not name. Empty: the document's
    // own description, else its kind's.
    TSqlAno descricaoDocumento{};
    // SQL over the liquidation "v" and the allocation "dd": the number and
    // the date of the liquidation paid, which its documents and
    // withholdings go by. Empty: PagamentosPorSequencia's, none for a
    // processed unpaid commitment.
    TSqlAno nroLiquidacao{}, dtLiquidacao{};
};

void Gerar(TModuloGerador& dm, TListasRemessa& listas, const TRetencoes& retencoes, const TPagamentosAno& ano = {});

// Record 11's fields, for the layouts' comparison; record 12's.
std::vector<TTabelaRegistro> Tabelas(const TTabelaCampos<PagamentosPorSequencia::TPagamento>& registro11 = Campos11());
std::vector<TTabelaRegistro> Tabelas12(const TTabelaCampos<TDocumentoOP>& registro12 = Campos12());

} // namespace OPSPorSequencia
