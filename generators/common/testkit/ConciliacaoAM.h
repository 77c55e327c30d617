#pragma once
// Whether the bank, cash, reconciliation and revenue files of a monthly
// package add up, read from the files as the court receives them (the same
// record layouts in every year that has them):
// - CTB: each balance (record 20) opens, moves by its records 21 and closes;
//   each revenue movement is its records 22; each transfer between two bank
//   accounts leaves one and enters the other with the same sources;
// - CAIXA: the total (10) is its sources (11), each source opens, moves by
//   its records 12 and closes, each cash revenue (12 of type 01) is its
//   records 13; each transfer between the cash and a bank account is the
//   bank account's withdrawal (CTB 11) or deposit (CTB 18);
// - REC less ARC, by deduction flag, deduction code, nature, source and CO,
//   is the revenue of the bank accounts (CTB 22) and of the cash (CAIXA 13);
// - CONCIBANC: one record 10 for each account of CTB's balances, its book
//   balance their closing balance, each item under its account.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>

namespace ConciliacaoAM {

// The package's files by name ("CTB.CSV" ...), as a zip holds them; one line
// per difference, empty when the package reconciles.
QStringList Diferencas(const std::map<QString, QByteArray>& pacote);

} // namespace ConciliacaoAM
