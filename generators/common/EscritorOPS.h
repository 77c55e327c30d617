#pragma once
// 5.22 OPS as the years write it: the month's payment orders of the budget
// expense (10), what each paid per commitment and liquidation (11), the bank
// documents that settled it (12) and the amounts withheld (13). The years
// differ in the creditor of a record 11: the court's kinds of its document
// and the fields that follow its number.
#include "generators/common/TCredorAno.h"

class TModuloGerador;

namespace EscritorOPS {

// `credor`: the kinds of record 11's creditor and its fields after its
// document number, from the paid row.
void Gerar(TModuloGerador& dm, const TCredorAno& credor);

} // namespace EscritorOPS
