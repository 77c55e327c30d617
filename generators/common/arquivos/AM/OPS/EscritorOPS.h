#pragma once
// 5.22 OPS as the years write it: the month's payment orders of the budget
// expense (10), what each paid per commitment and liquidation (11), the bank
// documents that settled it (12) and the amounts withheld (13). The years
// differ in the creditor of a record 11: the court's kinds of its document
// and the fields that follow its number.
#include "generators/common/arquivos/TCredorAno.h"

#include <QString>
#include <functional>

class TModuloGerador;

namespace EscritorOPS {

// What a year writes differently around the same records.
struct TRegras {
    QString titulo = QStringLiteral("5.22 OPS - Pagamentos das Despesas (exceto Extraorçamentária)");
    // Called with each paid row's creditor code before its record 11.
    std::function<void(const QString& codif)> credor;
    // Called before each record 12 with the order (CdsAux), the paid row
    // (CdsAux1) and the document (CdsAux2) current.
    std::function<void()> conferirDocumento;
};

// `credor`: the kinds of record 11's creditor and its fields after its
// document number, from the paid row.
void Gerar(TModuloGerador& dm, const TCredorAno& credor);
void Gerar(TModuloGerador& dm, const TCredorAno& credor, const TRegras& regras);

} // namespace EscritorOPS
