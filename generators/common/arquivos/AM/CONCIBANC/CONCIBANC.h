#pragma once
// 5.12 CONCIBANC, the bank reconciliation, written alike by the layout years
// that call it.
#include "generators/common/modulo/TModuloGerador.h"

namespace Escritores {

// The year's rules: whether an item of the cash book or statement without
// cheque number is sent with its entry's number.
struct TRegrasConcibanc {
    bool numeroDoLancamento = true;
};

void GeraAM_CONCIBANC(TModuloGerador& dm, const TRegrasConcibanc& regras);

} // namespace Escritores
