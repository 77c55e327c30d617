#pragma once
// 4.05 LDO: the budget guidelines laws, each with the latest amending law in
// force in the exercise. The laws are the plan module's (PPA_CADASTRO 'LDO'
// or 'ALT' of kind 'NV'; the amending law 'ALT'/'AL' by the year its force
// begins).
class TModuloGerador;

namespace Escritores {
void GeraIP_LDO(TModuloGerador& dm);
}
