#pragma once
// 5.16 ANL: the month's annulments of commitments and their funding sources.
class TModuloGerador;

namespace Escritores {
void GeraAM_ANL(TModuloGerador& dm);
}
