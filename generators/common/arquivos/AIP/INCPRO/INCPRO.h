#pragma once
// 4.02 INCPRO: the programs that the month's laws of the multi-year plan
// included or altered, one record 10 each.
class TModuloGerador;

namespace Escritores {
void GeraAIP_INCPRO(TModuloGerador& dm);
}
