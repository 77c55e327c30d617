#pragma once
// 5.20 EXT as the years write it: the court codes of the extra-budget
// classifications registered in the month (10), the month's balance of each
// code and funding source (20), and the payments of the month booked on them
// (30) with their payment documents (31). The years differ in the fields of
// a record 30 that follow the creditor's document number.
#include "generators/common/TCredorAno.h"

class TModuloGerador;

namespace EscritorEXT {

// `aposCredor`: the record 30's fields after the creditor's document number,
// from the payment's row.
void Gerar(TModuloGerador& dm, const TCredorAno::TCampos& aposCredor);

} // namespace EscritorEXT
