#pragma once
// AEX of the years that name the orders by their sequence numbers
// (ORDPGSEQ), not their keys, with sources of three characters and no check
// of the payments' apportionment first: the month's annulments of
// extra-budget payments, one record 10 per annulled order, code, source and
// unit; "99;" without any.
class TModuloGerador;

namespace AEXPorSequencia {
void Gerar(TModuloGerador& dm);
}
