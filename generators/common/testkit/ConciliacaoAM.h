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

// Where the records that differ by layout keep their fields: the revenue
// detail's CO code (none in the layouts of three-digit sources, whose REC 11
// has a document type there) and amount, in CTB 22, CAIXA 13 and REC 11 (ARC
// 21); and whether CONCIBANC has a record 10 for every account of CTB or
// only for those with pending items (an account CTB does not send then
// closes at nil).
struct TLayout {
    int ctb22CO = 6, ctb22Valor = 8;
    int caixa13CO = 6, caixa13Valor = 7;
    int rec11CO = 3, rec11Valor = 10;
    bool concibancTodas = true;
    // Whether a reversal is the accounts' revenue less ARC; where the cash
    // sends a reversal as another movement (kind 10, no nature), the cash
    // and the bank accounts' revenue is REC's alone.
    bool recMenosArc = true;
    // Where CTB's balance (20) and movement (21) keep their fields: the
    // balance's kind (CEC) and its opening, the movement's kind, amount and
    // other account and source (-1: no kind, the balance keyed by account
    // and source alone).
    int ctb20Cec = 4, ctb20Abertura = 5;
    int ctb21Cec = 7, ctb21Valor = 8, ctb21OutraConta = 9, ctb21OutraFonte = 10;
    // Whether the package has a CONCIBANC file.
    bool comConcibanc = true;
    // Whether the cash's withdrawal and deposit go out as a bank transfer to
    // or from an account CTB does not send (the cash's), not as their own
    // kinds 11 and 18.
    bool caixaPorTransferencia = false;
};

// The layout of three-digit sources (2022): no CO code in CTB 22, CAIXA 13
// or REC 11, whose six document fields follow the source; CONCIBANC only for
// the accounts with pending items; the cash's reversals of kind 10.
inline TLayout Sem_CO()
{
    return {.ctb22CO = -1, .ctb22Valor = 7, .caixa13CO = -1, .caixa13Valor = 6, .rec11CO = -1, .rec11Valor = 9,
            .concibancTodas = false, .recMenosArc = false};
}

// The package's files by name ("CTB.CSV" ...), as a zip holds them; one line
// per difference, empty when the package reconciles.
QStringList Diferencas(const std::map<QString, QByteArray>& pacote, const TLayout& layout = {});

} // namespace ConciliacaoAM
