#pragma once
// 5.06 DFC: the cash-flow statement from its stored sheets.
class TModuloGerador;

namespace Escritores {
void GeraDCASP_DFC(TModuloGerador& dm);
}
