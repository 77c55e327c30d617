#pragma once
// The detail code of a funding source (FONRO) as each state's audit court
// accepts it in each exercise. Pure: the client base's state and exercise and
// the code in, the answer out; nothing is read or written.
#include "checks/ContextoRegras.h"
#include "checks/RegrasFonteRecurso.h"

#include <QString>

namespace RegrasFonro {

// True when X is an acceptable detail code for the state and exercise. A
// code that the state's rule reads as a number and that is not a whole
// number (or is beyond the 32-bit range where that is read) raises
// EConvertError; so does an exercise that is not a number.
bool VALIDA_FONRO_FR(const TContextoRegras& c, const QString& X);

// The court's named code list ("PA-2019", "CE-2022", "AL-source" ...);
// raises std::out_of_range for a name it does not hold.
const RegrasFonteRecurso::Conjunto& Lista(const QString& nome);

} // namespace RegrasFonro
