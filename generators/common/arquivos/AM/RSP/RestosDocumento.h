#pragma once
// 4.27 RSP as the years of the configuration document GAVRO_RESTOS.XML send
// it: the unpaid commitments of earlier exercises it lists, in January
// their opening balances (10) per funding source (11) and the creditor of
// those before 2013 (12); every month the movements of the month on them
// (20) with their source (21), with the fixed words of a movement of type 1.
#include "generators/common/perfil/TRegraLida.h"
#include "generators/common/formato/TTextoAno.h"
#include <QString>
#include <functional>

class TModuloGerador;

namespace RestosDocumento {

// What a year's file adds.
struct TAno {
    // The year's own link group of a balance's source, over d and the
    // year's own join of the balances' selection, `juncaoSaldos`; empty:
    // d.vingrupo, and no join.
    TSqlAno grupoSaldos{};
    TSqlAno juncaoSaldos{};
    // The year's own movements of a commitment before the month's, in
    // CdsAux3 (opened here with the entity as :EMPRESA, the columns of the
    // month's movements but the date, ordered by commitment): positive
    // amounts dated the month's 31st, with the justification
    // `justificativaAjuste`. Empty: none.
    TSqlAno ajustes{};
    TTextoAno justificativaAjuste{};
    // The year's sources whose movements go without act and its date.
    std::function<bool(const QString& fonte)> semAto{};
};

// SQL: a carried commitment's source, FRC's second digit and the link
// group's last two (`vingrupo`), each padded with zeros.
QString SQL_Fonte(const QString& frc, const QString& vingrupo);
// SQL columns: the creditor's document kind and number of a movement's
// supplier df.
QString SQL_Credor();

// The rules `ano` binds, for the rule ledger; each query part with the
// statement it stands in.
std::vector<TRegraLida> Regras(const TAno& ano = TAno());

// The file under the year's layout title. A document's row of another
// entity (ENTIDADE) is not the run's: it is that entity's payable, which
// its own file sends; a row naming none is the run's.
void Gerar(TModuloGerador& dm, const TAno& ano = TAno());

} // namespace RestosDocumento
