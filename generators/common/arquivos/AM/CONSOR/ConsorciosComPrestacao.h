#pragma once
// CONSOR of the layouts in which only the city hall sends its consortia (any
// other entity the empty file) and a consortium registered in the month is
// sent only once it has an accountability, over the walk of the layouts of
// three-digit sources (ConsorciosTresDigitos.h), with the year's own
// statement of record 20 where it is its own.
#include <QString>

class TModuloGerador;

namespace Escritores {
void GeraAM_CONSOR_Com_Prestacao(TModuloGerador& dm);
// The same with the year's own statement of record 20.
void Gravar_CONSOR_Com_Prestacao(TModuloGerador& dm, const QString& registro20);
}
