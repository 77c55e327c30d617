#pragma once
// 5.07 RPSD: the exercise's payments of earlier years' commitments carried
// over without cash availability, by the funding sources of three digits;
// the commitments' years are the profile's.
#include "generators/common/motor/TCampo.h"

#include <vector>

class TModuloGerador;

namespace Escritores {
void GeraDCASP_RPSD_Fonte_Tres_Digitos(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas_RPSD_Fonte_Tres_Digitos();
}
