#pragma once
// The budget-alteration decrees' file (AOC) as the layout years write it
// alike but for a few rules of their own, which each year's writer hands
// over: its decrees, how a law's number is read, which number a credit
// operation's contract is known by and when record 12 says the kind of
// alteration.
#include <QString>
#include <functional>

class TModuloGerador;

namespace AlteracoesOrcamentarias {

// Whether record 12 writes the kind of alteration for the originating law's
// kind (trimmed; empty when no law was found).
using TTipoAlteracao = std::function<bool(const QString& tipoLei)>;

struct TRegras {
    // An SQL condition on the decree c that the file's decrees meet besides
    // being of kind 'D' with an alteration adding to an account in the
    // month; empty: none.
    QString decretos;
    // A law's number as the decree's law number is compared with it, an SQL
    // expression over the law a.
    QString numeroLei;
    // The contract number a credit operation must name, over the contract ct.
    QString numeroContrato;
    TTipoAlteracao comTipo;
    // Record 10 carries the decree's publication (date and medium, both
    // checked); else only the decree's number and date.
    bool publicacao = true;
    // The incorporated entities are checked when there is a decree.
    bool incorporadas = true;
    // A reopened credit's decree (types 06 and 07) has its resources'
    // origin (13) as financial surplus, as its credits added (14) have;
    // else its origin follows the alteration and the credits added, which
    // name the surplus, find no origin of theirs to go under.
    bool reabertoComSuperavit = false;
};

// The city hall's records: the duplicate-link check, the month's decrees
// (CdsAux) and their details (CdsAux1 to CdsAux5), the incorporated
// entities' check when there is a decree, then each decree with its records
// 10 to 15, counted in Contador. The details are closed after.
void Gravar_Decretos(TModuloGerador& dm, const TRegras& regras);

} // namespace AlteracoesOrcamentarias
