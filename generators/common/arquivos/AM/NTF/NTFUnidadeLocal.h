#pragma once
// NTF of the layouts without a table of earlier years' unpaid commitments:
// a liquidation's unit and commitment number are the suite's own, every
// commitment number padded; record 20 leaves the series of an electronic
// invoice empty; the invoice's items (11) are never written, whatever
// entities the database holds. The supplier of every invoice and
// liquidation read goes to the persons file. The checks of the access key
// and the issuer's document are the year's rules.
#include "generators/common/arquivos/AM/NTF/EscritorNTF.h"
#include "generators/common/formato/TCampo.h"

#include <vector>

class TModuloGerador;

namespace NTFUnidadeLocal {

// The file by the year's rules; the supplier hook is this lineage's own
// (every supplier read to the persons file) and the items none.
void Gerar(TModuloGerador& dm, const EscritorNTF::TRegrasNTF& regras);

// Records 10 and 20, for the layouts' comparison.
std::vector<TTabelaRegistro> Tabelas();

} // namespace NTFUnidadeLocal
