/*
 * Adds, subtracts and scales three amounts column by column, without deriving one column from
 * another.
 */
#pragma once
// One amount of the personnel annex per column: executive, legislative,
// municipality.
#include "platform/decimal/Decimal.h"

struct TPoderesPessoal {
    Decimal executivo, legislativo, municipio;

    TPoderesPessoal& operator+=(const TPoderesPessoal& o)
    {
        executivo += o.executivo;
        legislativo += o.legislativo;
        municipio += o.municipio;
        return *this;
    }
    friend TPoderesPessoal operator+(TPoderesPessoal a, const TPoderesPessoal& b) { return a += b; }
    friend TPoderesPessoal operator-(const TPoderesPessoal& a, const TPoderesPessoal& b)
    {
        return {a.executivo - b.executivo, a.legislativo - b.legislativo, a.municipio - b.municipio};
    }
    // Columns are rounded one by one: 0.00005 becomes 0.0001 and -0.00005 becomes -0.0001. A
    // scaled sum can thus differ in the fourth decimal from the sum of scaled parts.
    TPoderesPessoal vezes(const Decimal& k) const
    {
        // Money keeps four decimals.
        const auto r = [&k](const Decimal& v) { return (v * k).rescaled(4, RoundingMode::HalfAwayFromZero); };
        return {r(executivo), r(legislativo), r(municipio)};
    }
};
