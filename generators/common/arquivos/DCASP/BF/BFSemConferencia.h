#pragma once
// 5.03 BF: the financial balance, receipts (10) and expenditures (20), copied
// from the stored sheets without checking a row's amounts against its total.
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

#include <vector>

namespace EscritorDemonstracoes {
const TTabelas& Planilhas_BF_Sem_Conferencia();
}

namespace Escritores {
void GeraDCASP_BF_Sem_Conferencia(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas_BF_Sem_Conferencia();
}
