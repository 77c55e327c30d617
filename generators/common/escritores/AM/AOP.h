#pragma once
// 5.23 AOP: the month's annulments of payment orders of the budget expense
// and the returned advances (10), the amount annulled per commitment and
// liquidation (11), the bank documents (12) and the withholdings reversed
// (13).
class TModuloGerador;

namespace Escritores {
void GeraAM_AOP(TModuloGerador& dm);
}
