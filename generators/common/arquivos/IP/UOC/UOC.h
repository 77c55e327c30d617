#pragma once
// 4.06 UOC: the budget units and sub-units that received budget, and their
// bodies, of every entity of the client base.
class TModuloGerador;

namespace Escritores {
void GeraIP_UOC(TModuloGerador& dm);
}
