#pragma once
// NTF of the layouts without a table of earlier years' unpaid commitments:
// a liquidation's unit and commitment number are the suite's own, every
// commitment number padded; record 20 leaves the series of an electronic
// invoice empty; the invoice's items (11) are never written, whatever
// entities the database holds; the access key's check digit is not
// checked; the issuer's document is its tax number alone. The supplier of every invoice and liquidation read goes to the
// persons file.
#include "generators/common/formato/TCampo.h"

#include <vector>

class TModuloGerador;

namespace NTFUnidadeLocal {

void Gerar(TModuloGerador& dm);
// The same, the issuer's check of an NF-e key told without the court's
// code of the error.
void Gerar_Emitente_Sem_Codigo(TModuloGerador& dm);

// Records 10 and 20, for the layouts' comparison.
std::vector<TTabelaRegistro> Tabelas();

} // namespace NTFUnidadeLocal
