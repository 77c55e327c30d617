#pragma once
// 5.22 OPS as the years write it: the month's payment orders of the budget
// expense (10), what each paid per commitment and liquidation (11), the bank
// documents that settled it (12) and the amounts withheld (13). The years
// differ in the creditor of a record 11: the court's kinds of its document
// and the fields that follow its number.
#include <QString>
#include <functional>

class TClientDataSet;
class TModuloGerador;

namespace EscritorOPS {

struct TCredor {
    // SQL: the creditor's document kind of the supplier df, as the year's
    // layout codes it.
    QString tipo;
    // The record 11's fields after the creditor's document number, each with
    // its separator, from the paid row.
    std::function<QString(TClientDataSet& pago)> aposDocumento;
};

void Gerar(TModuloGerador& dm, const TCredor& credor);

} // namespace EscritorOPS
