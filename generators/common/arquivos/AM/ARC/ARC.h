#pragma once
// 5.06 ARC: the month's revenue reversals per nature, transfer year and
// amendment type (record 20) and per funding source (record 21).
#include <QString>

class TModuloGerador;

namespace Escritores {
void GeraAM_ARC(TModuloGerador& dm);
}
