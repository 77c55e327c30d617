#pragma once
// 4.12 RFIS: the fiscal risks of the budget-guidelines law that have an
// amount (record 10), each followed by the measure planned against it
// (record 11) with or without an amount of its own; "99;" when no risk has
// an amount.
class TModuloGerador;

namespace Escritores {
void GeraIP_RFIS_Com_Valor(TModuloGerador& dm);
}
