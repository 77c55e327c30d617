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
// And whether the month's expense files are one set of books with them
// (Livros, below).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <vector>

namespace ConciliacaoAM {

// Where the records that differ by layout keep their fields: the revenue
// detail's CO code (none in the layouts of three-digit sources, whose REC 11
// has a document type there) and amount, in CTB 22, CAIXA 13 and REC 11 (ARC
// 21); and whether CONCIBANC has a record 10 for every account of CTB or
// only for those with pending items (an account CTB does not send then
// closes at nil).
struct TLayout {
    int ctb22CO = 6, ctb22Valor = 8;
    // CTB 22's source (-1: none, its movement's, record 21).
    int ctb22Fonte = 5;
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
    // The payment's amount and creditor's document in OPS 11 (one field less
    // where the layouts have no CO code); where AOP 12 is missing, the
    // annulment's source and amount in AOP 11; the transfer in CONSOR 20.
    int ops11Valor = 12, ops11Credor = 14;
    bool aop12 = true;
    int aop11Fonte = 7, aop11Valor = 8;
    int consor20Valor = 5;
};

// The layout of three-digit sources (2022): no CO code in CTB 22, CAIXA 13
// or REC 11, whose six document fields follow the source; CONCIBANC only for
// the accounts with pending items; the cash's reversals of kind 10.
inline TLayout Sem_CO()
{
    return {.ctb22CO = -1, .ctb22Valor = 7, .caixa13CO = -1, .caixa13Valor = 6, .rec11CO = -1, .rec11Valor = 9,
            .concibancTodas = false, .recMenosArc = false, .ops11Valor = 11, .ops11Credor = 13, .aop12 = false,
            .consor20Valor = 4};
}

// The package's files by name ("CTB.CSV" ...), as a zip holds them; one line
// per difference, empty when the package reconciles.
QStringList Diferencas(const std::map<QString, QByteArray>& pacote, const TLayout& layout = {});

// The books of the month, each a check of Livros:
// - Pagamentos: per bank account and source, CTB's payments (21 of kind 08)
//   are OPS's and EXT's (their records 12 and 31 on that account);
// - Caixa: per source, the cash's (CAIXA 12 of kind 06) are those on an
//   account CTB does not send;
// - Estornos: per source, the bank's and the cash's other entries (CTB 21
//   of kinds 10 and 99, CAIXA 12 of kind 10), less the amounts withheld that
//   came back as receipts, are the payments annulled (AOP) and the
//   extra-budget payments annulled (AEX); per bank account and source, the
//   bank's other exits (CTB 21 of kind 99) are the amounts withheld (OPS 13)
//   from the payments made from it (its first OPS 12);
// - Liquidacoes: a liquidation of the year's own commitment (LQD 10 kind 1)
//   is of the exercise, and of the month's EMP when made in the month; one
//   of a carried-over payable (kind 2) is of an earlier exercise;
// - Cadeia: per commitment of the month, OPS <= LQD - ALQ <= EMP - ANL;
// - Consorcio: per consortium of CONSOR 20, its transfers are the month's
//   payments (OPS 11) to its tax number;
// - Restos: every payable of RSP (records 10 and 20) is of an exercise
//   before the package's.
enum class Livro { Pagamentos, Caixa, Estornos, Liquidacoes, Cadeia, Consorcio, Restos };

// The package's exercise and month, and the checks left out (a year whose
// demo lacks their rows says which, and why, where it calls Livros).
struct TMes {
    int ano = 0, mes = 0;
    std::set<Livro> sem;
};

// One line per difference, empty when the books agree.
QStringList Livros(const std::map<QString, QByteArray>& pacote, const TMes& mes, const TLayout& layout = {});

// Where a monthly file's record keeps a budget line's unit, programme and
// action.
struct TDotacao {
    const char* arquivo;
    const char* registro;
    int unidade, programa, acao;
};

// Where the monthly package's budget lines and the planning package's units
// (UOC), actions (AMP 12), appropriations (DSP 10) and the sources of the
// appropriations (DSP 11) and of the revenue forecast (REC 11) keep their
// fields. By default the commitments (EMP 10) and the contracts' budget lines
// (CONTRATOS 12); dspUnidade -1: the planning package sends no DSP and REC to
// check against.
struct TPlano {
    std::vector<TDotacao> mensal{{"EMP", "10", 2, 5, 6}, {"CONTRATOS", "12", 3, 6, 7}};
    int uocUnidade = 1;
    int amp12Unidade = 2, amp12Programa = 5, amp12Acao = 6;
    int dspUnidade = -1, dspPrograma = 6, dspAcao = 7;
    int dsp11Fonte = 2, dsp11Valor = 3, rec11Fonte = 2, rec11Valor = 3;
    // Where EMP 10 keeps the commitment's element and number and EMP 11 its
    // source and amount, and DSP 10 the line's nature: with emp11Fonte -1
    // the commitments are not set against their lines' appropriations.
    int emp10Natureza = 8, emp10Numero = 10, emp11Fonte = -1, emp11Valor = 4, dspNatureza = 9;
    // Where AMP 12 keeps the first year's resources: with amp12Recursos -1
    // the plan's actions are not set against the budget's.
    int amp12Recursos = -1;
};

// The layouts whose expenditure lines are numbered by their key: besides
// EMP and CONTRATOS, the credits opened and reduced (AOC 14 and 15) and the
// procurements' budget lines (ABERLIC 16, DISPENSA 16), all in DSP, and the
// budget by source.
inline TPlano Dotacoes_Numeradas()
{
    TPlano p;
    p.mensal.push_back({"AOC", "14", 5, 8, 9});
    p.mensal.push_back({"AOC", "15", 5, 8, 9});
    p.mensal.push_back({"ABERLIC", "16", 6, 9, 10});
    p.mensal.push_back({"DISPENSA", "16", 7, 10, 11});
    p.dspUnidade = 3;
    return p;
}

// The layouts whose procurements go in a package of their own, without
// budget lines: the commitments, the contracts and the credits opened and
// reduced, all in DSP, and the budget by source.
inline TPlano Dotacoes_Sem_Licitacoes()
{
    TPlano p = Dotacoes_Numeradas();
    std::erase_if(p.mensal, [](const TDotacao& d) { return QLatin1String(d.registro) == QLatin1String("16"); });
    return p;
}

// `p` with the month's commitments set against their lines'
// appropriations, EMP 11 keeping the source and amount at `fonte` and
// `valor`.
inline TPlano Com_Empenhos(TPlano p, int fonte, int valor)
{
    p.emp11Fonte = fonte;
    p.emp11Valor = valor;
    return p;
}

// `p` with the budget's actions set against the plan's: every action of
// DSP in AMP, its first year's resources (AMP 12 at `recursos`) the
// action's appropriations.
inline TPlano Com_Acoes_Do_Orcamento(TPlano p, int recursos)
{
    p.amp12Recursos = recursos;
    return p;
}

// Whether every unit of the month's budget lines, and of the plan's actions
// (AMP 12) and appropriations (DSP 10), is one of the planning package's
// units, every unit, programme and action of theirs one of its
// actions and (where it sends them) appropriations, whether per source
// the revenue forecast is the appropriations and (where asked) whether the
// month's commitments of each line and source are within its
// appropriation, and (where asked) whether every action of the budget is
// the plan's with its appropriations as the first year's resources; one
// line per one that is not.
QStringList Planejamento(const std::map<QString, QByteArray>& mensal, const std::map<QString, QByteArray>& plano,
                         const TPlano& campos = {});

} // namespace ConciliacaoAM
