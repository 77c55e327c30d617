#pragma once
// Maranhão accepts a funding source only as one of a fixed set of
// compositions: use indicator, group, source code and detail code joined by
// points ("0.1.05.000015"; from 2020 a nine-digit detail that begins with the
// group and the source code, "0.1.15.115000049").
#include "checks/ContextoRegras.h"

#include <QString>
#include <QStringList>

namespace RegrasComposicoes {

// The compositions of the exercise, ascending, for "MA" from 2018 (the 2020
// list for every later exercise); empty for any other state. The state is
// the one asked for, the exercise the client base's.
QStringList Composicoes(const TContextoRegras& c, const QString& UF);
// The client base's compositions as one text, all of them or those that
// contain Desdobro, each followed by two blanks, five positions of the list
// to a line (lines joined by a carriage return).
QString Composicao_valida_string(const TContextoRegras& c, const QString& Desdobro);
// In "MA" 2018 to 2020: pads the parts in place with leading zeros (widths
// 1, 1, 2 and 6, from 2020 9) and answers whether they form a composition;
// elsewhere true with the parts untouched.
bool Composicao_valida(const TContextoRegras& c, QString& Foniduso, QString& FONGRUPO, QString& Foncodigo,
                       QString& FONRO);

} // namespace RegrasComposicoes
