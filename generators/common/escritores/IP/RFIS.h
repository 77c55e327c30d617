#pragma once
// 4.12 RFIS: the fiscal risks of the budget-guidelines law (record 10) and
// the measure planned against each (record 11).
class TModuloGerador;

namespace Escritores {
void GeraIP_RFIS(TModuloGerador& dm);
}
