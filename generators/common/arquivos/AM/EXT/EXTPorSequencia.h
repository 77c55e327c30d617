#pragma once
// EXT of the years that name the orders by their sequence numbers
// (ORDPGSEQ), with three-character sources, each balance followed by its
// own payments: the court codes of the extra-budget classifications
// registered in the month (10), the month's balance of each code and
// funding source (20), each followed by the payments of the month booked on
// that code and source (30) with their payment documents (31); "99;" when
// nothing else was written. Record 20 is the year's own.
#include <QString>

class TModuloGerador;
class TListasRemessa;

namespace EXTPorSequencia {

// Record 20 of CdsAux's current balance row (columns CODEXT, TIPO, SUBTIPO,
// CODFONTERECURSO, VLSALDOANTERIORFONTE, VLDEBITOFONTE, VLCREDITOFONTE);
// false, with nothing written, for a row the year leaves out, whose
// payments are then left out too.
using TRegistro20 = bool (*)(TModuloGerador& dm);

void Gerar(TModuloGerador& dm, TListasRemessa& listas, TRegistro20 registro20);

// An amount as the court reads it: rounded to cents, decimal comma.
QString Valor(double v);

// The amounts of CdsAux's current balance row: a negative movement belongs
// on the other side; the final balance, positive on the credit side.
struct TSaldo {
    double inicial = 0, debitos = 0, creditos = 0, final_ = 0;
};
TSaldo Saldo(TModuloGerador& dm);

} // namespace EXTPorSequencia
