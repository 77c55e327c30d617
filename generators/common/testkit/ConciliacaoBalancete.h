#pragma once
// Whether the month's trial balance (BALANCETE.CSV) is the monthly
// package's books, read from the files as the court receives them:
// - the cash account opens and closes as CAIXA's total (record 10);
// - the bank accounts' details by bank account and source (their type-17
//   records: fund, surplus flag, account, source) open and close as CTB's
//   balances (record 20) of that account and source, their records 10 as
//   all of them;
// - the revenue accounts' credits of the month are REC's revenue, their
//   debits (and those of the decreases that take the deductions) its
//   deductions, each less ARC's reversals where the layout reverses so;
// - the resources committed, committed to liquidation and used take the
//   month's commitments (EMP), liquidations (LQD) and payments (OPS) as
//   their credits.
#include "generators/common/testkit/ConciliacaoAM.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <map>
#include <set>

class TModuloGerador;
class TelaGravador;

namespace ConciliacaoAM {

// The trial balance's accounts of those figures.
struct TContasBalancete {
    QString caixa = QStringLiteral("111110100");
    // The bank accounts' and the investments' accounts.
    QStringList bancos{QStringLiteral("111110600"), QStringLiteral("114110000")};
    // Every account that begins so is revenue.
    QString receita = QStringLiteral("4");
    // The decreases that take the revenue's deductions where the chart
    // books them so (the FUNDEB's share of a transfer): their debits are
    // the deductions, as the revenue accounts' are.
    QStringList deducoes;
    QString empenhado = QStringLiteral("821120000");
    QString liquidado = QStringLiteral("821130000");
    QString pago = QStringLiteral("821140000");
};

// The figures a check compares.
enum class Figura { Caixa, Bancos, Receita, Empenhos };

// One line per difference, empty when the trial balance is the package's;
// `sem` the figures a year's layout cannot carry (the caller says why).
QStringList Balancete(const QByteArray& balancete, const std::map<QString, QByteArray>& mensal,
                      const TLayout& layout = {}, const std::set<Figura>& sem = {},
                      const TContasBalancete& contas = {});

// The monthly package's files that Balancete reads, written by `dm`'s
// writers of the monthly type `tipo` (its items ticked on `tela`) as a run
// of the same month writes them, by name ("CTB.CSV" ...).
std::map<QString, QByteArray> Arquivos_Do_Mes(TModuloGerador& dm, TelaGravador& tela, int tipo);
// The same of the files `codigos`.
std::map<QString, QByteArray> Arquivos_Do_Mes(TModuloGerador& dm, TelaGravador& tela, int tipo,
                                              std::initializer_list<const char*> codigos);

} // namespace ConciliacaoAM
