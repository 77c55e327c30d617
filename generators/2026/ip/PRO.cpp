// 4.07 PRO: the programs of the multi-year plan with their resources per
// plan year. This year's own: the actions in force are the planning
// module's list (PLA_PPA_LISTA_ACOES), which names the program's code
// CODPROGRAMA.
#include "generators/2026/TdmGERA2026.h"

#include "generators/common/arquivos/IP/PRO/EscritorPRO.h"

void TdmGERA2026::GeraIP_PRO()
{
    EscritorPRO::Gerar(*this, QStringLiteral("SELECT CODPROGRAMA, NOMEPROGRAMA, EMPRESA, PROJATIV, ANO1_FINAL, ANO2_FINAL, "
                                             "ANO3_FINAL, ANO4_FINAL FROM PLA_PPA_LISTA_ACOES('A', :DATA)"));
}
