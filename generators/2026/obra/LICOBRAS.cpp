// 5.02 LICOBRAS: a consortium's works contracts of the month, record 10 for
// the tendering modalities and dispensations, record 20 for dispensations
// and non-competitions (a dispensation goes out as both); a foreign
// contractor's name in record 10.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/OBRA/ContratosObra.h"

void TdmGERA2026::GeraOBRA_LICOBRAS()
{
    ContratosObra::GeraOBRA_LICOBRAS(*this, {.verificaTipos = false, .nomeEstrangeiro = true});
}
