#pragma once
// 5.07 LAO: the month's laws that alter the budget (10, with their articles
// in 11) and the laws of the budget's alteration percentages (20, with 21).
#include <QString>

class TModuloGerador;

namespace Escritores {
void GeraAM_LAO(TModuloGerador& dm);
}
