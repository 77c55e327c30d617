#pragma once
// 5.04 PAREC: the month's updates of the revenue estimate (record 10) and
// their funding sources (record 11).
#include <QString>

class TModuloGerador;

namespace Escritores {
void GeraAM_PAREC(TModuloGerador& dm);
}
