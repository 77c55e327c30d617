#pragma once
// 5.26 NTF as the years write it: the invoices attached to the month's
// liquidations (10), each with the liquidations it supports (20); the
// electronic access key checked against the issuer, the state, the issue
// month and the invoice number. The years differ in the issuer of both
// records: the court's kinds of its document and the fields that follow its
// number.
#include <QString>
#include <functional>

class TClientDataSet;
class TModuloGerador;

namespace EscritorNTF {

struct TCredor {
    // SQL: the issuer's document kind of the supplier df, as the year's
    // layout codes it.
    QString tipo;
    // The fields of records 10 and 20 after the issuer's document number,
    // each with its separator, from the invoice's or the link's row.
    std::function<QString(TClientDataSet& linha)> aposDocumento;
};

void Gerar(TModuloGerador& dm, const TCredor& credor);

// The state's numeric code of the statistics institute (IBGE) for its
// two-letter abbreviation, 0 for any other text.
int CodigoUF(const QString& uf);

} // namespace EscritorNTF
