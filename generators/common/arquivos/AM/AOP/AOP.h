#pragma once
// 5.23 AOP: the month's annulments of payment orders of the budget expense
// and the returned advances (10), the amount annulled per commitment and
// liquidation (11), the bank documents (12) and the withholdings reversed
// (13).
#include <QString>

class TModuloGerador;

namespace Escritores {

// What a year writes differently around the same records.
struct TRegrasAOP {
    // The amounts annulled in records 10 and 12 are compared.
    bool conferirTotais = true;
    // The advice for an annulment without its annulled order quotes its
    // justification.
    bool resolverComJustificativa = true;
};

void GeraAM_AOP(TModuloGerador& dm, const TRegrasAOP& regras = {});
}
