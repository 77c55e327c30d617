#pragma once
// Whether a trial balance (BALANCETE.CSV as the court receives it) closes,
// read from its account records (10): the debit openings are the credit
// ones, the month's debits its credits, the debit finals the credit ones,
// and each account opens, moves and closes by its own amounts.
#include <QByteArray>
#include <QStringList>
#include <vector>

namespace BalanceteFechado {

// The record 10 totals in cents, each side by the nature its balance is sent with.
struct TTotais {
    qint64 inicialD = 0, inicialC = 0, debitos = 0, creditos = 0, finalD = 0, finalC = 0;
};

TTotais Totais(const QByteArray& balancete);

// One line per difference, empty when the trial balance closes.
QStringList Diferencas(const QByteArray& balancete);

} // namespace BalanceteFechado
