#pragma once
// The SAGRES court system's auxiliary table of the combinations it accepts
// between the parts of a funding source, per exercise. The state is the
// caller's concern: these rules read only the exercise.
#include "checks/ContextoRegras.h"

#include <QString>

namespace RegrasSagresPI {

// Which source groups (FONGRUPO) may go with a source complement (FONRO);
// a blank complement is "0000". TIPO_ENTIDADE is read only by the
// complements whose accepted groups depend on the entity type. On false MSG
// names the acceptable groups.
bool VALIDA_COMPL_FONTE_SAGRES_PI(const TContextoRegras& c, const QString& FONGRUPO, const QString& FONRO,
                                  QString& MSG, const QString& TIPO_ENTIDADE);

// Which application-code groups (VINGRUPO) may go with a source group
// (FONGRUPO). On false MSG names the acceptable groups.
bool VALIDA_VINGRUPO_SAGRES_PI(const TContextoRegras& c, const QString& FONGRUPO, const QString& VINGRUPO,
                               QString& MSG);

} // namespace RegrasSagresPI
