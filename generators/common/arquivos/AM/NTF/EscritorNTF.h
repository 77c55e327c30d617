#pragma once
// 5.26 NTF as the years write it: the invoices attached to the month's
// liquidations (10), each with the liquidations it supports (20); the
// electronic access key checked against the issuer, the state, the issue
// month and the invoice number. The years differ in the issuer of both
// records: the court's kinds of its document and the fields that follow its
// number.
#include "generators/common/arquivos/TCredorAno.h"

#include <QString>
#include <functional>

class TModuloGerador;

namespace EscritorNTF {

// `credor`: the kinds of the issuer and its fields after its document
// number in records 10 and 20, from the invoice's or the link's row.
void Gerar(TModuloGerador& dm, const TCredorAno& credor);

// What else a year's file differs in: its layout title and, when given, who
// is told the supplier of every invoice and liquidation row it reads.
struct TRegrasNTF {
    QString titulo;
    std::function<void(const QString& codif)> fornecedor;
};
void Gerar(TModuloGerador& dm, const TCredorAno& credor, const TRegrasNTF& regras);

// The state's numeric code of the statistics institute (IBGE) for its
// two-letter abbreviation, 0 for any other text.
int CodigoUF(const QString& uf);

} // namespace EscritorNTF
