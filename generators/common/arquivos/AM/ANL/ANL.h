#pragma once
// 5.16 ANL: the month's annulments of commitments and their funding sources.
#include <QString>

class TModuloGerador;

namespace Escritores {
// The file under the year's layout title `titulo`.
void GeraAM_ANL(TModuloGerador& dm);
}
