#pragma once
// ITEM of the monthly package, the same file in every year that includes
// this header.
#include "generators/common/perfil/TRegraLida.h"
#include "generators/common/modulo/TModuloGerador.h"

#include <QStringList>

namespace Escritores {

// What a year's items file does beyond the products it sends.
struct TRegrasITEM {
    // The product codes out of the system's pattern and the contract items
    // without product are checked first, into the file's log.
    bool verificaCodigos = true;
};

// The products of the product register new or changed in the month, and
// those the month's files cited (`citados`, the run's list of product codes)
// but inserted in a later month, which are sent now and marked so.
void GeraAM_ITEM(TModuloGerador& dm, const QStringList& citados, const TRegrasITEM& regras);
// The rules `regras` binds, for the rule ledger.
std::vector<TRegraLida> Regras_ITEM(const TRegrasITEM& regras = {});

} // namespace Escritores
