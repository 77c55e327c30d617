#pragma once
// ITEM of the monthly package, the same file in every year that includes
// this header.
#include "generators/common/modulo/TModuloGerador.h"

#include <QStringList>

namespace Escritores {

// The products of the product register new or changed in the month, and
// those the month's files cited (`citados`, the run's list of product codes)
// but inserted in a later month, which are sent now and marked so.
void GeraAM_ITEM(TModuloGerador& dm, const QStringList& citados);

} // namespace Escritores
