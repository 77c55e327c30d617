#pragma once
// 5.10 CONV, the agreements the entity received, written alike by the
// layout years that call it.
#include "generators/common/modulo/TModuloGerador.h"

namespace Escritores {

// What the layout years write differently in the same file.
struct TRegrasCONV {
    // The updated counterpart adds only the amendments due in the period
    // rather than every one known by the period's end.
    bool contrapartidaDoPeriodo = false;
};

// False when the file is not written (not ticked, or the run cancelled).
bool GeraAM_CONV(TModuloGerador& dm, const TRegrasCONV& regras);

} // namespace Escritores
