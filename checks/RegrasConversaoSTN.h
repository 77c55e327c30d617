#pragma once
// The federal (STN) source and complement that the state court's parts of a
// funding source stand for, against the values a record already holds: the
// derived value to fill an empty field, a question when the held one
// disagrees, or empty when there is nothing to do. Sources are compared as
// texts (1.500 is not 1.5), complements as numbers (0001 is 1).
#include "checks/ContextoRegras.h"

#include <QString>

namespace RegrasConversaoSTN {

QString RETORNA_FONTE_STN_TCE(const TContextoRegras& c, const QString& FONIDUSO, const QString& FONGRUPO,
                              const QString& FONCODIGO, const QString& FONRO, const QString& FONTE_STN);
// A held or derived complement that is not a whole number (read as handed
// in, blanks included) raises EConvertError once a complement is held.
QString RETORNA_COMPL_STN_TCE(const TContextoRegras& c, const QString& FONCODIGO, const QString& FONRO,
                              const QString& COMPLEMENTO_STN);

} // namespace RegrasConversaoSTN
