#pragma once
// The monthly writers' queries as the engine plans them: none may read a
// table whole once per row of another stream (a nested loop over a register
// without the index of its join, a sub-select over the movement), since that
// costs time in proportion to the month's size times the table's. Read from
// the engine's plan of each query the writers opened on a real run, not from
// the clock; every year's monthly package is checked alike.
#include "generators/common/motor/TMedidorFases.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace Firebird {
class IAttachment;
class ITransaction;
} // namespace Firebird

namespace PlanosConsultas {

// The engine's detailed plan of `sql` (its :NAME parameters as markers).
QString Plano(Firebird::IAttachment* att, Firebird::ITransaction* tx, const QString& sql);

// The detailed plan of each of `sqls` on the database `caminho`.
QStringList Planos(const QString& caminho, const QStringList& sqls);

// Each full scan of a detailed plan that the engine repeats for every row of
// another stream, or that reads the month's movement whole to hash it, as a
// text naming the table.
QStringList Varreduras(const QString& plano);

// A full scan a year's test lets pass: the file whose query reads it, the
// text Varreduras gives for it, and why it costs nothing (a register of a
// few rows, say).
struct TAceita {
    const char* arquivo;
    const char* varredura;
    const char* porque;
};

// The registers of a few rows the years' files join once per row of the
// month: the units of measure per item.
inline const TAceita kUnidadesDeMedida{"ITEM", "CADUNIMEDIDA lida inteira a cada linha do laço",
                                       "units of measure, a few dozen rows"};

// Every distinct query the writers opened on the run `medidor` measured,
// planned on the database `caminho`: a failure for each scan Varreduras
// finds that `aceitas` does not list, with the query and its plan. With
// GAVRO_MOSTRAR_PLANOS set, every plan is printed.
void Confere(const TMedidorFases& medidor, const QString& caminho, const std::vector<TAceita>& aceitas = {});

} // namespace PlanosConsultas
