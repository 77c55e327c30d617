#pragma once
// The steps of the bank-accounts file (CTB) that the layouts of
// seven-character sources take alike, with the rules each year gives them:
// the accounts opened in the month (10), the balances per source and
// balance kind (20), the month's movements by kind with their revenue (21,
// 22) and the collecting agents (30, 31).
#include "generators/common/arquivos/AM/CTB/ContasBancarias.h"
#include "generators/common/perfil/TRegraLida.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace ContasBancarias {

// The year's rules of the balances and movements: the pension fund's kind
// "4", the CO codes a revenue detail keeps (any other is "0") and whether
// the sets fold letter case (two codes differing only in case one account)
// or keep each code as spelled; and a year's own condition on the
// movements, written by the year (" AND ...", on the cash book E and its
// detail DD), none by default.
struct TRegras {
    bool previdencia = true;
    QStringList codigosCO{QStringLiteral("3110"), QStringLiteral("3111"), QStringLiteral("3120"),
                          QStringLiteral("3121"), QStringLiteral("3210"), QStringLiteral("3211"),
                          QStringLiteral("3220"), QStringLiteral("3221"), QStringLiteral("7000"),
                          QStringLiteral("7001"), QStringLiteral("7002"), QStringLiteral("7003")};
    QString (*condicaoMovimentos)(const TModuloGerador& dm) = nullptr;
    bool semCaixa = true;
    // A year's own condition that the account `c` and the detail `d` of a
    // balance or movement be open in the month (" AND ..."), written by the
    // year; by default both are (Nao_Encerrada of each).
    QString (*abertas)(const char* c, const char* d) = nullptr;
};
// The condition of the year's rules that account `c` and detail `d` be open
// in the month.
QString Abertas(const TRegras& regras, const char* c, const char* d);
// The sets' order by the year's rules: the movements and revenues a year
// fills are built with it.
inline MenorChave Ordem_Das_Chaves(const TRegras& regras) { return MenorChave{.semCaixa = regras.semCaixa}; }

// A detail's balance kind (saldoCEC of records 20 to 22) as a layout year
// words it: detail `d` of account `c`, the movements' form or the balances'.
using TSaldoCec = QString (*)(const char* d, const char* c, bool movimento, bool previdencia);
// The year's wording of two fields the walks compute: saldoCEC, and what
// more a movement needs to be an inter-body transfer (TipoEntrSaida "12"
// and "13"): SQL followed by " AND ", over the account's entity TE
// (TABEMPRESA), empty for nothing more.
struct TCamposSaldo {
    TSaldoCec saldoCec = &Saldo_CEC;
    QString entreOrgaos;
};

// The balances of the entity's open details per account, source and kind;
// kind "4" without source.
Saldos Saldos_Do_Mes(TModuloGerador& dm, const Periodo& p, const TRegras& regras = TRegras(),
                     const TCamposSaldo& campos = TCamposSaldo());

// The month's cash book by kind of movement into `movimentos` (a new one
// numbered after `numero`) and the revenue of each into `receitas`, both
// built with the order of `Ordem_Das_Chaves(regras)`. An
// entry without its detail (ORDCAI.FK_DESCON_DETALHE) moves the account but
// stays out of its balances: a warning each.
void Movimentos_Do_Mes(TModuloGerador& dm, const Periodo& p, Movimentos& movimentos, Receitas& receitas,
                       int& numero, const TRegras& regras = TRegras(), const TCamposSaldo& campos = TCamposSaldo());

// The year's rules of the accounts opened in the month and of the
// collecting agents: the check digit of a number kept as one text, a year's
// own join of the opened account to its agency `ag` (none: the account's
// own registered row, which it must have), whether the agents are the bank
// accounts alone (a cash account, kind 0, left out) and whether every
// record 31 follows the records 30 (else each account's follow its first).
struct TRegrasContas {
    TDigito digito = &Segunda_Parte;
    QString (*agencia)() = nullptr;
    bool agentesBancarios = false;
    bool detalhesNoFim = false;
};

// Record 10 of an opened account: CodCtb, Banco, Agencia, AgenciaDV,
// ContaBancaria, ContaBancariaDV, TipoConta, nroSeqAplicacao,
// DescContaBancaria, ContaConvenio, NroConvenio, DtAssinaturaConvenio.
struct Conta10 {
    QStringList campos;
};
// The accounts opened in the month, read and checked for record 10 (the
// file writes them only after the balances), in the selection's order.
std::vector<Conta10> Contas_Abertas(TModuloGerador& dm, const Periodo& p, const TRegrasContas& regras);

// Records 10, then each balance's 20 with its movements' 21 and their 22;
// each line counted.
void Gravar_Contas_E_Saldos(TModuloGerador& dm, const std::vector<Conta10>& contas, const Saldos& saldos,
                            const Movimentos& movimentos, const Receitas& receitas);

// The collecting agents' accounts: the entity's details on 111113000 with a
// movement in the month, of the accounts the rules keep. A record 30 per
// agency CNPJ and account with the sums of its details' balances, each
// detail counted whatever balances another holds, and a record 31 per detail
// with credits or debits in the month where the rules place them; each line
// counted.
void Gravar_Agentes(TModuloGerador& dm, const Periodo& p, const TRegrasContas& regras);


// The rules `regras`, `campos` and `contas` bind, for the rule ledger.
std::vector<TRegraLida> Regras_CTB(const TRegras& regras, const TCamposSaldo& campos = TCamposSaldo(),
                                   const TRegrasContas& contas = TRegrasContas());

} // namespace ContasBancarias
