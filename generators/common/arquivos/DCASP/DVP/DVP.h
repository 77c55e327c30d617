#pragma once
// 5.05 DVP: the statement of patrimonial variations from its stored sheets.
class TModuloGerador;

namespace Escritores {
void GeraDCASP_DVP(TModuloGerador& dm);
}
