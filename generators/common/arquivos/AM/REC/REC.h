#pragma once
// REC: the month's revenue collected per nature (record 10) and per funding
// source with its mandatory documents (record 11); a revenue's sources are
// those of its deduction flag, identifier and nature.
#include <QString>

class TModuloGerador;

namespace Escritores {
// The file under the year's layout title `titulo`.
void GeraAM_REC(TModuloGerador& dm);
}
