#pragma once
// 5.19 ALQ: the month's annulments of liquidations and returns of advances.
class TModuloGerador;

namespace Escritores {
void GeraAM_ALQ(TModuloGerador& dm);
}
