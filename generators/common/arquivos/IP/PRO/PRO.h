#pragma once
// 4.07 PRO: the programs of the multi-year plan with their resources per
// plan year, the actions read from the plan module's list (PPA_LISTA_ACOES);
// only a name or objective without any character is missing.
class TModuloGerador;

namespace Escritores {
void GeraIP_PRO(TModuloGerador& dm);
}
