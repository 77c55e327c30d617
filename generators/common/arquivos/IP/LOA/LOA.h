#pragma once
// 4.04 LOA: the budget law of the exercise (record 10) and the supplementation
// it authorises (record 11), from the budget parameters.
class TModuloGerador;

namespace Escritores {
void GeraIP_LOA(TModuloGerador& dm);
}
