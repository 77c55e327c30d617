#pragma once
// 4.08 AMP: every action that has a row of the multi-year plan, whatever its
// kind of entry, the law that included it or one that excluded it; each
// (record 10) with its physical goals and resources per body, unit,
// function, sub-function and program (record 12).
class TModuloGerador;

namespace Escritores {
void GeraIP_AMP_Todas_Acoes(TModuloGerador& dm);
}
