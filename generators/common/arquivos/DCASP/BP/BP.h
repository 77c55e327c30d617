#pragma once
// 5.04 BP: the patrimonial balance from its stored sheets, with the totals of
// records 10 and 20 added here.
class TModuloGerador;

namespace Escritores {
void GeraDCASP_BP(TModuloGerador& dm);
}
