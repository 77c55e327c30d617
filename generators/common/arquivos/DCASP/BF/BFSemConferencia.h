#pragma once
// 5.03 BF: the financial balance, receipts (10) and expenditures (20), copied
// from the stored sheets without checking a row's amounts against its total.
#include "generators/common/motor/TCampo.h"

#include <vector>

class TModuloGerador;

namespace Escritores {
void GeraDCASP_BF_Sem_Conferencia(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas_BF_Sem_Conferencia();
}
