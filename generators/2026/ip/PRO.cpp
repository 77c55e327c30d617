// 4.07 PRO: the programs of the multi-year plan with their resources per
// plan year, from the planning module's list of the actions.
#include "generators/2026/TdmGERA2026.h"

#include "generators/common/arquivos/IP/PRO/EscritorPRO.h"

void TdmGERA2026::GeraIP_PRO() { EscritorPRO::Gerar(*this, {.lista = "PLA_PPA_LISTA_ACOES('A', :DATA)", .programa = "CODPROGRAMA"}); }
