#pragma once
// 5.23 AOP: the month's annulments of payment orders of the budget expense
// and the returned advances (10), the amount annulled per commitment and
// liquidation (11), the bank documents (12) and the withholdings reversed
// (13).
#include "generators/common/formato/TCampo.h"
#include "generators/common/perfil/TRegraLida.h"

#include <QString>
#include <functional>

class TModuloGerador;

namespace Escritores {

// What an annulment annulled of a commitment and liquidation (a record 11),
// each field as the court reads it; the annulment's order and dates are
// its record 10's.
struct TAnulado {
    QString codigo, orgao, unidade, ordem, pagamento, anulacao, dtAnulacao, tipo, empenho, dtEmpenho, liquidacao,
        dtLiquidacao, fonte, co, valor;
    // The allocation is an unpaid commitment's of earlier years ('3211%'),
    // with the commitment's source of the earlier layout (FONTE_TCE_ANT);
    // the module, for a year's field that validates a CO code of its own.
    bool restos = false;
    QString fonteAnterior;
    const TModuloGerador* dm = nullptr;
};

// Record 11's fields as the layouts list them.
const TTabelaCampos<TAnulado>& Campos_AOP11();
// Record 11 in those fields, described.
std::vector<TTabelaRegistro> Tabelas_AOP();

// What a year writes differently around the same records.
struct TRegrasAOP {
    // The amounts annulled in records 10 and 12 are compared.
    bool conferirTotais = true;
    // The advice for an annulment without its annulled order quotes its
    // justification.
    bool resolverComJustificativa = true;
    // The fields of record 11; Campos_AOP11() when none.
    const TTabelaCampos<TAnulado>* registro11 = nullptr;
    // The year's own code of a record 11 and of its records 12 and 13, from
    // the number of its annulment (its record 10 among those written) and
    // its own number among the file's records 11; none: its own number.
    std::function<QString(int anulacao, int detalhe)> codigo{};
};

void GeraAM_AOP(TModuloGerador& dm, const TRegrasAOP& regras = {});
// The rules `regras` binds, for the rule ledger (its table and hook are none).
std::vector<TRegraLida> Regras_AOP(const TRegrasAOP& regras = {});
}
