#pragma once
// 5.11 REGLIC of the monthly package: the municipal decrees that regulate
// procurement dated in the month (10).
class TModuloGerador;

namespace Escritores {
void GeraAM_REGLIC(TModuloGerador& dm);
// The city hall's decrees of the month into the open file (10), counted from
// zero.
void Gravar_Decretos_Mes(TModuloGerador& dm);
}
