#pragma once
// 4.03 LPP: the laws of the multi-year plan, each with the latest amending law.
// The laws are the plan module's (PPA_CADASTRO: the plan's own laws
// 'PPA'/'NV', the alterations 'ALT'/'AL').
class TModuloGerador;

namespace Escritores {
void GeraIP_LPP(TModuloGerador& dm);
}
