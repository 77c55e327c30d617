#pragma once
// EXT of the layouts whose balances leave out the entries posted on their
// own (the independent debits and credits), on the walk by the orders'
// sequence numbers (EXTPorSequencia): a balance row without balance nor
// movement is not written, nor are its payments; a payment document names
// its bank account by the account's court code alone.
#include "generators/common/arquivos/AM/EXT/EXTPorSequencia.h"

#include <vector>

class TModuloGerador;

namespace EXTSemIndependentes {

// Nothing the court would read but zeros (in cents): the row is left out.
bool Zerado(const EXTPorSequencia::TSaldo& s);
// Record 20 of CdsAux's balance row; false for one of zeros (in cents).
bool Registro20(TModuloGerador& dm);
// Record 31 with the account's court code alone.
const TTabelaCampos<EXTPorSequencia::TDocumento>& Campos31();

// The whole file, record 31 written by `escreve31`.
void Gerar_Com_Registro31(TModuloGerador& dm, EXTPorSequencia::TRegistro31 escreve31);
// With the shared record 31, its document of type 99 without a
// description logged.
void Gerar(TModuloGerador& dm);

// Record 31's fields, for the layouts' comparison.
std::vector<TTabelaRegistro> Tabelas();

} // namespace EXTSemIndependentes
