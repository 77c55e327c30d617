#pragma once
// Whether a year's demo is one set of books from January to May, read from
// the files as the court receives them (each year gives where its layouts
// keep the fields; the defaults are those of the seven-digit sources with a
// CO code):
// - Execucao: the month's trial balance opens the resources committed,
//   committed to liquidation and used, and the revenue, as the earlier
//   months' packages left them, and moves them by the month's package with
//   its corrections (reinforcements, annulments, reversals);
// - Restos: the carried-over payables' controls are what the year's RSP
//   cancelled, LQD liquidated and OPS paid of them;
// - Fontes: per payment, the bank documents (OPS 12) are of the source of
//   the commitment paid (OPS 11), and that the source of its EMP 11;
// - Extras: per source, the bank's and the cash's other entries are the
//   extra-budget receipts (EXT's credits) and the payments annulled (AOP);
// - Repasses: the agreements' transfers are the month's payments;
// - Demonstracoes: BO's, BP's and DVP's totals are their lines' sums, the
//   assets the liabilities and equity, the result the increases less the
//   decreases and the balance sheet's result of the exercise, the cash the
//   trial balance's;
// - Metas: the bimonthly revenue targets add up to the budget's forecast,
//   the fiscal targets of the exercise are the budget's revenue and
//   appropriations;
// - Documentos: every CPF and CNPJ of the given fields has its check digits;
// - Pagamentos: what the month says it paid someone outside the payment
//   file (an agreement's instalment, a debt's amortisation) is the month's
//   payments (OPS 11) to that person;
// - Empenhos: every commitment the books hold for the month is in its EMP;
// - Divida: the consolidated debt owed is the trial balance's and the
//   balance sheet's debt accounts (Divida_No_Balancete: as the month's
//   DDC says it is owed).
#include "generators/common/testkit/ConciliacaoBalancete.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class TModuloGerador;
class TelaGravador;

namespace ConciliacaoAM {

// A package's files by name ("EMP.CSV" ...).
using TArquivos = std::map<QString, QByteArray>;

// Where the commitment files keep their amounts: the commitment (EMP 10),
// its reinforcement (EMP 20), its annulment (ANL 10), the liquidation and
// its annulment (LQD 10, ALQ 10), the payment (OPS 11) and its annulment
// (AOP, record `aopRegistro`); the revenue's (REC 11, ARC 21) and whether a
// reversal is taken off the revenue (as TLayout::recMenosArc).
struct TCamposExecucao {
    int emp10Valor = 14, emp20Valor = 9, anl10Valor = 9, lqd10Valor = 9, alq10Valor = 12;
    int ops11Valor = 12;
    // Where OPS 11 keeps its kind, whose 3 and 4 (payables of earlier
    // years) move none of the exercise's resources; -1: every payment counts.
    int ops11Tipo = -1;
    // Where LQD 10 keeps its kind, whose 2 (a payable of an earlier year
    // liquidated) moves none of them either; -1: every liquidation counts.
    int lqd10Tipo = -1;
    const char* aopRegistro = "11";
    int aopValor = 15;
    int rec11Valor = 10, arc21Valor = 10;
    bool recMenosArc = true;
};

// The trial balance `balancete` of the month after the packages
// `anteriores` (January onwards), the month's package `mes`: the committed
// account is credited by the commitments and reinforcements and the
// liquidations annulled, debited by the annulments and the liquidations;
// the liquidated one credited by the liquidations and the payments
// annulled, debited by the liquidations annulled and the payments; the used
// one credited by the payments, debited by their annulments. Each opens at
// what the earlier months left, the revenue accounts at the earlier
// months' revenue less its deductions (and reversals). One line per
// difference.
QStringList Execucao(const QByteArray& balancete, const std::vector<TArquivos>& anteriores, const TArquivos& mes,
                     const TCamposExecucao& campos = {}, const TContasBalancete& contas = {});

// Where RSP's cancellations (20) keep the payable's kind (1 processed, 2
// not) and the amount, OPS 11 and LQD 10 their kind and amount (no
// default: each layout gives its own); the controls of the payables
// carried over, by the digits their accounts begin with.
struct TCamposRestos {
    int rsp20Tipo, rsp20Valor;
    int ops11Tipo, ops11Valor;
    int lqd10Tipo, lqd10Valor;
    // Inscribed, not processed and processed; what became of them.
    QString inscritosNP = QStringLiteral("531"), inscritosP = QStringLiteral("532");
    QString controleNP = QStringLiteral("631"), controleP = QStringLiteral("632");
    QString liquidadosNP = QStringLiteral("6313"), pagosNP = QStringLiteral("6314"), canceladosNP = QStringLiteral("6319");
    QString pagosP = QStringLiteral("6322"), canceladosP = QStringLiteral("6329");
};

// The trial balance `balancete` of the month against the packages `meses`
// (January to that month, each with RSP, LQD and OPS): the payables
// carried over closing cancelled as RSP's cancellations of their kind,
// liquidated (and paid) as LQD's kind 2, paid as OPS 11's kinds 3
// (processed) and 4; each inscription its controls. One line per
// difference.
QStringList Restos(const QByteArray& balancete, const std::vector<TArquivos>& meses, const TCamposRestos& campos);
// The RSP, LQD and OPS of each month from January to `dm`'s, as runs of
// those months write them.
std::vector<TArquivos> Restos_Do_Ano(TModuloGerador& dm, TelaGravador& tela, int tipo);

// The files Execucao reads of each month from January to the one before
// `dm`'s (its exercise, month and period as a run sets them), written by
// its writers of the monthly type `tipo` as runs of those months write
// them; `dm`'s month is set back after.
std::vector<TArquivos> Meses_Anteriores(TModuloGerador& dm, TelaGravador& tela, int tipo);
// The same files of `dm`'s month.
TArquivos Execucao_Do_Mes(TModuloGerador& dm, TelaGravador& tela, int tipo);
// The files `codigos` (as Arquivos_Do_Mes) of each month from January to
// the one before `dm`'s, as Meses_Anteriores writes them.
std::vector<TArquivos> Livros_Anteriores(TModuloGerador& dm, TelaGravador& tela, int tipo,
                                         std::initializer_list<const char*> codigos);

// Where OPS keeps a payment's code and source (11) and its documents' code
// and source (12), and EMP 11 the commitment's number and source (-1: no
// EMP to compare with).
struct TCamposFontes {
    int ops11Codigo = 1, ops11Empenho = 6, ops11Fonte = 10;
    int ops12Codigo = 1, ops12Conta = 4, ops12Fonte = 5;
    int emp11Empenho = 2, emp11Fonte = 3;
};

QStringList Fontes(const TArquivos& pacote, const TCamposFontes& campos = {});

// Where EXT's balances (20) keep their source and credits, and AOP its
// returns' source and amount (record `aopRegistro`).
struct TCamposExtras {
    int ext20Fonte = 3, ext20Creditos = 8;
    const char* aopRegistro = "12";
    int aopFonte = 5, aopValor = 8;
};

// Per source: the other entries of the bank accounts (CTB 21 of kinds 10
// and 99 coming in) and of the cash (CAIXA 12 of kind 10 coming in) are
// EXT's credits and the payments annulled.
QStringList Extras(const TArquivos& pacote, const TLayout& layout = {}, const TCamposExtras& campos = {});

// Where CONGE's transfers (30) keep their day and amount, OPS 11 a
// payment's.
struct TCamposRepasses {
    int conge30Data = 7, conge30Valor = 9;
    int ops11Data = 4, ops11Valor = 12;
};

// Every instalment CONGE says the month transferred is a payment OPS sends
// (OPS 11 of that day and amount, each payment for one transfer).
QStringList Repasses(const TArquivos& pacote, const TCamposRepasses& campos = {});

// A statement record whose fields `primeiro` to `ultimo` add up to field
// `total` (the record type is field 0, BO's phase field 1).
struct TSoma {
    const char* registro;
    int primeiro, ultimo, total;
};

// Where BO, BP and DVP keep their lines, totals and results.
struct TCamposDemonstracoes {
    std::vector<TSoma> bo{{"10", 2, 20, 21}, {"30", 2, 14, 15}, {"40", 2, 7, 8}, {"50", 2, 7, 8}};
    std::vector<TSoma> bp{{"10", 1, 12, 13}, {"20", 1, 24, 25}, {"30", 1, 2, 3}, {"40", 1, 2, 3}};
    std::vector<TSoma> dvp{{"10", 1, 7, 8}, {"20", 1, 9, 10}};
    // The balance sheet's assets (10) and liabilities and equity (20)
    // totals, its result of the exercise (20), its cash (10), its financial
    // and permanent assets' total (30), liabilities' (40) and their
    // balance (50); DVP's increases (10), decreases (20) and result (30).
    int bpAtivo = 13, bpPassivo = 25, bpResultado = 22, bpCaixa = 1;
    int bpAtivoFP = 3, bpPassivoFP = 3, bpSaldo = 1;
    int dvpAumentos = 8, dvpDiminuicoes = 10, dvpResultado = 1;
};

// The cash and cash equivalents of the trial balance: the closing balance
// of its cash and bank accounts (records 10).
qint64 Caixa_Do_Balancete(const QByteArray& balancete, const TContasBalancete& contas = {});

// `caixa`: the trial balance's cash to compare BP's with (none: not
// compared).
QStringList Demonstracoes(const QByteArray& bo, const QByteArray& bp, const QByteArray& dvp,
                          std::optional<qint64> caixa = {}, const TCamposDemonstracoes& campos = {});

// Where DVP keeps each class of the variations: its increases (record 10)
// by the two digits their accounts of the trial balance begin with (class
// 4), its decreases (20) likewise (class 3).
struct TCamposVariacoes {
    std::vector<std::pair<const char*, int>> aumentos{{"41", 1}, {"42", 2}, {"43", 3}, {"44", 4},
                                                      {"45", 5}, {"46", 6}, {"49", 7}};
    std::vector<std::pair<const char*, int>> diminuicoes{{"31", 1}, {"32", 2}, {"33", 3}, {"34", 4}, {"35", 5},
                                                         {"36", 6}, {"37", 7}, {"38", 8}, {"39", 9}};
};

// DVP's lines are the variations the trial balance of the exercise closes
// with: each the closing balance of its accounts (records 10; an increase
// a credit, a decrease a debit); an account of class 3 or 4 that no line
// takes is a difference too.
QStringList Variacoes(const QByteArray& dvp, const QByteArray& balancete, const TCamposVariacoes& campos = {});

// Where BF, DFC and BP keep the exercise's cash and its financial surplus
// (no default: each layout gives its own): BF's receipts (10) and payments
// (20), their lines and totals, the opening cash in the receipts and the
// closing one in the payments (the `bfCaixaCampos` fields from `bfCaixa`:
// cash and equivalents, restitutable deposits, and where a layout has it
// the pension fund's cash between them); DFC's net flows (30, 60, 90), the
// cash generated (100) and the opening and closing cash (110); BP's
// surplus by source's amount (71).
struct TCamposFluxos {
    TSoma bfIngressos, bfDispendios;
    int bfCaixa;
    int bfCaixaCampos = 2;
    int bp71Valor;
    // BO by phase, when a BO is given and boReceita is not -1: the revenue
    // (10) and the earlier balances (20) = the expense and surplus (30).
    int boReceita = -1, boSaldos = 4, boTotal = 15;
    // DFC's nets against their receipts less payments, when dfc10Total is
    // not -1: operating 30 = 10 - 20, investing 60 = 40 - 50, financing
    // 90 = 70 - 80 (each the field of its total).
    int dfc10Total = -1, dfc20Total = 5, dfc40Total = 4, dfc50Total = 4, dfc70Total = 4, dfc80Total = 3;
};

// BF: each total its lines, receipts = payments (so the closing cash is the
// opening one plus the receipts less the payments); DFC: the cash generated
// = the three net flows, the closing cash = the opening one plus the cash
// generated, both BF's; BF's closing cash = BP's (`bp`'s places); BP 70 =
// the financial assets less the financial liabilities = BP 71 by source;
// BO's phases and DFC's nets where `campos` places them.
QStringList Fluxos(const QByteArray& bf, const QByteArray& dfc, const QByteArray& bp, const TCamposFluxos& campos,
                   const TCamposDemonstracoes& bpCampos = {}, const QByteArray& bo = {});

// Where the planning package keeps the budget's forecast (REC 11) and
// appropriations (DSP 11), and MTFIS the exercise's line (its year, the
// kind of line of the general ones, -1 none) and its revenue and
// expenditure targets.
struct TCamposMetas {
    int rec11Valor = 3, dsp11Valor = 3;
    int mtfisAno = 0, mtfisTipo = 1;
    const char* mtfisGeral = "2";
    int mtfisReceita = 2, mtfisDespesa = 3;
};

// `plano` the planning package's files (MTBIARREC, MTFIS, REC, DSP),
// `ano` the exercise.
QStringList Metas(const TArquivos& plano, int ano, const TCamposMetas& campos = {});

// Where the month's REC keeps a revenue's indicator (1 a deduction) and
// nature (record 10, by its sequence) and its source and amount (record 11).
struct TCamposPrevistas {
    int rec10Indicador = 3, rec10Natureza = 5, rec11Fonte = 2, rec11Valor = 10;
};

// Whether every revenue the month collects has a forecast: `previsao` in
// cents keyed "indicator;nature;source" (as the planning package's REC and
// Previsao_Das_Alocacoes key it); one line per revenue without one.
QStringList Receitas_Previstas(const QByteArray& rec, const std::map<QString, qint64>& previsao,
                               const TCamposPrevistas& campos = {});

// The planning package's forecast (its REC) keyed as Receitas_Previstas.
std::map<QString, qint64> Previsao_Do_Plano(const QByteArray& rec);

// Whether every revenue of the month (`mes`'s REC) is forecast by the
// revenue allocations the year executes (RECDIS, not extra-budget) and by
// the planning package's REC (`plano`), and whether the two forecast the
// same on each nature and source.
QStringList Receitas_Do_Orcamento(const TArquivos& mes, const TArquivos& plano, const TCamposPrevistas& campos = {});

// A field of a file's record (empty: every line, a file without record
// types) that holds a CPF or a CNPJ (by its digits:
// 11 a CPF, 14 a CNPJ, none when blank), or an invoice's access key with
// the issuer's CNPJ in its digits 7 to 20.
struct TDocumento {
    const char* arquivo;
    const char* registro;
    int campo;
    bool chave = false;
};

// Whether a CPF (11 digits) or CNPJ (14) has its check digits.
bool Digitos_Validos(const QString& documento);

QStringList Documentos(const TArquivos& pacote, const std::vector<TDocumento>& tabela);

// A file's record whose field `documento` names whom the month paid and
// field `valor` how much (nil: nothing paid).
struct TPago {
    const char* arquivo;
    const char* registro;
    int documento, valor;
};

// Where OPS 11 keeps the creditor's document and the amount paid.
struct TCamposPagos {
    int ops11Documento = 14, ops11Valor = 12;
};

// Per person: the sums the given fields say were paid are OPS 11's to that
// person, or less.
QStringList Pagamentos(const TArquivos& pacote, const std::vector<TPago>& tabela, const TCamposPagos& campos = {});

// The commitments of entity `empresa` the open database dates in month
// `mes` of `ano` (of the exercise, budgetary, neither an annulment nor a
// reinforcement), by number, that the package's EMP 10 (the number in
// field `emp10Numero`) does not send.
QStringList Empenhos(const TArquivos& pacote, int ano, int mes, int empresa = 1, int emp10Numero = 10);

// The consolidated debt the register holds on `fim` for entity `empresa`:
// every movement of its debts up to that day (contracted, updated, less
// amortised and cancelled), in cents.
qint64 Divida_Do_Cadastro(int empresa, const QDate& fim);

// A statement's lines that carry the debt: in record `registro`, fields
// `campos` (counted from the record type at 0).
struct TCamposDivida {
    const char* registro;
    std::vector<int> campos;
};

// `devida` (cents) against the trial balance's closing credits of the
// debt's accounts `contas` (record 10, closing amount and side in fields 7
// and 8) and, where `bp` is given, the sum of its `bpCampos`: one line per
// figure that differs.
QStringList Divida(qint64 devida, const QByteArray& balancete, std::initializer_list<const char*> contas,
                   const QByteArray& bp = {}, const TCamposDivida& bpCampos = {"20", {}});

// The consolidated debt DDC says is owed at the month's end (the current
// balance in field 15 of its record `registro`) against the trial
// balance's debt accounts `contas`, as Divida.
QStringList Divida_No_Balancete(const QByteArray& ddc, const char* registro, const QByteArray& balancete,
                                std::initializer_list<const char*> contas);

} // namespace ConciliacaoAM
