#pragma once
// CONSOR of the layouts in which only the city hall sends its consortia (any
// other entity the empty file) and a consortium registered in the month is
// sent only once it has an accountability, over the walk of the layouts of
// three-digit sources (ConsorciosTresDigitos.h).
class TModuloGerador;

namespace Escritores {
void GeraAM_CONSOR_Com_Prestacao(TModuloGerador& dm);
}
