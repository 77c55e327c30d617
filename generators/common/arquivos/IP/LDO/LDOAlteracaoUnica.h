#pragma once
// 4.05 LDO: the budget guidelines laws, every line with the plan's amending
// law of the highest number.
class TModuloGerador;

namespace Escritores {
void GeraIP_LDO_Alteracao_Unica(TModuloGerador& dm);
}
