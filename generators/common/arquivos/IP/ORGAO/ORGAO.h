#pragma once
// 4.02 ORGAO: the municipality's entities with their managers, those in
// office in the exercise where the year's rule says so.
class TModuloGerador;

namespace Escritores {
void GeraIP_ORGAO(TModuloGerador& dm);
}
