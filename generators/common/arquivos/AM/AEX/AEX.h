#pragma once
// 5.21 AEX: the month's annulments of extra-budget payments, one record 10
// per annulled order, code, source and unit.
#include <QString>

class TModuloGerador;

namespace Escritores {
void GeraAM_AEX(TModuloGerador& dm);
}
