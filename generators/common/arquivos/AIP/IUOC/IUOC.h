#pragma once
// 4.04 IUOC: the budget units registered with the court in the month that the
// expenditure, the cost centres or the contracts use, one record 10 each.
class TModuloGerador;

namespace Escritores {
void GeraAIP_IUOC(TModuloGerador& dm);
}
