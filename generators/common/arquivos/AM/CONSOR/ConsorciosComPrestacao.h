#pragma once
// CONSOR of the layouts in which only the city hall sends its consortia (any
// other entity the empty file) and a consortium registered in the month is
// sent only once it has an accountability, over the walk of the layouts of
// three-digit sources (ConsorciosTresDigitos.h), with the year's own
// statements of records 20 to 40 where they are its own.
#include "generators/common/arquivos/AM/CONSOR/ConsorciosTresDigitos.h"

class TModuloGerador;

namespace Escritores {
void GeraAM_CONSOR_Com_Prestacao(TModuloGerador& dm);
// The same with the year's own statements of records 20 to 40 (its record
// 10 is this one's).
void Gravar_CONSOR_Com_Prestacao(TModuloGerador& dm, TConsultasConsor consultas);
}
