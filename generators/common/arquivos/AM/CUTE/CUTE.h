#pragma once
// 5.14 CUTE: the municipal treasury's single account, always sent empty.
#include <QString>

class TModuloGerador;

namespace Escritores {
void GeraAM_CUTE(TModuloGerador& dm);
}
