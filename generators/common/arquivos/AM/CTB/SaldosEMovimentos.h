#pragma once
// The balances per source and balance kind (record 20) and the month's
// movements by kind with their revenue (21, 22) of the layout years that
// walk them alike, with the rules each year gives the walk.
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
// The rules `regras` and `campos` bind, for the rule ledger.
std::vector<TRegraLida> Regras_CTB(const TRegras& regras, const TCamposSaldo& campos = TCamposSaldo());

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

} // namespace ContasBancarias
