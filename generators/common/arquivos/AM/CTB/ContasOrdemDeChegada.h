#pragma once
// CTB of the layouts without a balance kind (saldoCEC) in records 20 to 22:
// record 10 writes the investment kind of every investment account and
// never its sequence; the balances go in the order they first came, the
// movements and revenues of each in the order of their keys; the movements
// are summed per cash-book entry and payment order; no Fundeb returns (95,
// 96), no investment entries and exits (19, 20), a reversal is always "03"
// and a payment any debit without transfer. What a year adds to that walk
// is its own code (TAno).
#include "generators/common/arquivos/AM/CTB/ContasBancarias.h"

#include "platform/decimal/Decimal.h"

#include <QString>
#include <QStringList>

class TClientDataSet;
class TModuloGerador;

namespace ContasOrdemDeChegada {

// A transfer between two accounts, not made by a credit order (over E and
// its transfer T).
QString Transferencia();
// The kind of a cash-book entry E (TIPOENTRSAIDA), the first that holds;
// `correcao`, a year's " WHEN ... THEN ..." tried before "99".
QString Tipo_Movimento(const QString& correcao);
// The cash book of the period (:SINI to :FIM) with what classifies its
// entries: E, its detail DD and account DC, its receipt R (D, DED, RT,
// RT_DED) and its credit order's line C, both on that account and detail
// (a credit order collected into several accounts gives each its own
// revenues and its own inter-body flag), its transfer T (TOD, TDD, AO, AD)
// and the account's entity EMP.
QString Livro_Caixa();
// The entity's bank accounts whose entries count (over DC).
QString Contas_Da_Entidade();
// Record 10 of the opened account at the current row of the accounts'
// selection `c` as registered, its agency and account `partes`: CodCtb,
// Banco, Agencia, AgenciaDV, ContaBancaria, ContaBancariaDV, TipoConta,
// TipoAplicacao (an investment account's), nroSeqAplicacao (empty),
// DescContaBancaria (50 characters), ContaConvenio, NroConvenio,
// DtAssinaturaConvenio; not checked.
QStringList Conta_Registrada(TClientDataSet& c, const ContasBancarias::PartesConta& partes);

// What a year's layout adds to the walk, each its own code (none: nothing).
struct TAno {
    // A kind of the cash-book entries of the month before "99".
    QString (*correcao)(const TModuloGerador& dm) = nullptr;
    // The kind of a movement row once grouped, from its kind, direction,
    // source and the other account's source.
    QString (*tipoAgrupado)(const QString& tipo, const QString& tipoMov, const QString& fonte,
                            const QString& fonteOutra) = nullptr;
    // A pair of balances of a source left out once summed.
    bool (*semSaldo)(const QString& fonte, const Decimal& inicial, const Decimal& final_) = nullptr;
    // Checks of the period before the movements are read.
    void (*conferir)(TModuloGerador& dm, const ContasBancarias::Periodo& p) = nullptr;
    // Records after the balances and movements, before record 40.
    void (*depoisDosSaldos)(TModuloGerador& dm) = nullptr;
    // The year's own record 10 of the opened account at `c`'s current row,
    // checked (none: the walk's, a cash account at bank "900" without
    // agreement).
    QStringList (*conta10)(TModuloGerador& dm, TClientDataSet& c, const ContasBancarias::PartesConta& partes) = nullptr;
    // The year's own record 21 of a movement, keyed by CodCtb,
    // CodFontRecursos, TipoMovimentacao, TipoEntrSaida, CodCtbTransf and
    // CodFonteCTBTransf, and record 22 of a revenue, keyed by
    // codReduzidoMov, EDeducaoDeReceita, IdentificadorDeducao,
    // NaturezaReceita and CodFontRecursos (none: the walk's).
    void (*registro21)(TModuloGerador& dm, const QStringList& chave, const ContasBancarias::Movimento& m) = nullptr;
    void (*registro22)(TModuloGerador& dm, const QStringList& chave, const Decimal& valor) = nullptr;
    // The year's own records 40 (none: the walk's, Gravar_Alteradas).
    void (*alteradas)(TModuloGerador& dm, const ContasBancarias::Periodo& p) = nullptr;
};

void Gerar(TModuloGerador& dm, const TAno& ano);

} // namespace ContasOrdemDeChegada
