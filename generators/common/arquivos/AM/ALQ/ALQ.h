#pragma once
// 5.19 ALQ: the month's annulments of liquidations and returns of advances.
#include <QString>

class TModuloGerador;

namespace Escritores {
// The file under the year's layout title `titulo`.
void GeraAM_ALQ(TModuloGerador& dm);
}
