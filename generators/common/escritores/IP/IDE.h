#pragma once
// 4.01 IDE of the planning instruments: the entity, the years of the
// multi-year plan and the single treasury account.
class TModuloGerador;

namespace Escritores {
void GeraIP_IDE(TModuloGerador& dm);
}
