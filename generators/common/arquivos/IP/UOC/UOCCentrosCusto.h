#pragma once
// 4.06 UOC: the budget units and sub-units of the budget rows, of the cost
// centres and the body-level units, with their bodies.
class TModuloGerador;

namespace Escritores {
void GeraIP_UOC_Centros_Custo(TModuloGerador& dm);
}
