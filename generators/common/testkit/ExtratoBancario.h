#pragma once
// Whether the bank statements of the base (ORDCAIBANCO) and the books agree
// for each account of a CONCIBANC file, as a user reconciles them: the
// statement's balance at the month end (the entries the bank booked by
// then), plus the book's open receipts (item 1), less its open payments (2),
// less the bank's receipts not in the book (3), plus its payments not in the
// book (4), is the account's book balance (record 10). The file's own bank
// field is not read: the layouts define it otherwise.
#include <QByteArray>
#include <QDate>
#include <QStringList>

namespace ExtratoBancario {

// One line per account that does not agree, empty when every one does.
QStringList Diferencas(const QByteArray& concibanc, const QDate& fim, int empresa = 1);

} // namespace ExtratoBancario
