#pragma once
// 4.13 MTBIARREC: the revenue collection targets by bimester, from the
// monthly forecast of the budget's revenue.
class TModuloGerador;

namespace Escritores {
void GeraIP_MTBIARREC(TModuloGerador& dm);
}
