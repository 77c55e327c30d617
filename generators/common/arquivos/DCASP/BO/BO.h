#pragma once
// 5.02 BO: the budget balance, copied from its stored sheets.
class TModuloGerador;

namespace Escritores {
void GeraDCASP_BO(TModuloGerador& dm);
}
