#pragma once
// 4.05 INCUTE: the law that instituted the entity's single treasury account,
// when the entity has one.
class TModuloGerador;

namespace Escritores {
void GeraAIP_INCUTE(TModuloGerador& dm);
}
