#pragma once
// 5.13 CAIXA: the entity's cash position, by funding source, with the
// month's cash movements and the revenues behind them.
class TModuloGerador;

namespace Escritores {
void GeraAM_CAIXA(TModuloGerador& dm);
}
