#pragma once
// 5.04 PAREC: the month's updates of the revenue estimate (record 10) and
// their funding sources (record 11).
#include <QString>

class TModuloGerador;

namespace Escritores {
void GeraAM_PAREC(TModuloGerador& dm);
// The same file under the year's layout title `titulo`.
void GeraAM_PAREC(TModuloGerador& dm, const QString& titulo);
}
