#pragma once
// The National Treasury's (STN) standard funding sources and complements
// valid in each exercise, whatever the state. Up to 2021 a source is
// group.source.detail ("1.001.0000", groups 1 and 2), from 2022
// group.source ("1.500", groups 1, 2 and 9). A code is read by its digits
// only (1.500, 1500 and 1-500 are one code; no digit reads as 0); digits
// beyond the 32-bit range raise EConvertError.
#include "checks/ContextoRegras.h"

#include <QString>

namespace RegrasFonteSTN {

// The exercise's sources, each dotted and in single quotes, separated by
// ", " (ready to stand inside an SQL list); empty before 2019. The later
// sources that only the check accepts (762, 863) are not listed.
QString RETORNA_LISTA_FONTE_STN(const TContextoRegras& c);
// True for any text before 2019.
bool VALIDA_FONTESTN(const TContextoRegras& c, const QString& F);
// False for every complement before 2020.
bool VALIDA_COMPL_FONTESTN(const TContextoRegras& c, const QString& F);

} // namespace RegrasFonteSTN
