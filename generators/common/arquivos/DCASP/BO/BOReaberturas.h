#pragma once
// 4.02 BO of the years whose record 20 also carries the balance of the
// additional credits reopened from the earlier exercise, between the
// financial surplus and the total, and whose record 30 names the
// amortisation of the other internal and external debts: every record type
// by phase.
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

#include <vector>

namespace EscritorDemonstracoes {
const TTabelas& Planilhas_BO_Reaberturas();
}

namespace Escritores {
void GeraDCASP_BO_Reaberturas(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas_BO_Reaberturas();
}
