// 5.02 LICOBRAS: a consortium's works contracts of the month, record 10 for
// the tendering modalities and dispensations, record 20 for dispensations
// and non-competitions. Against 2026: record 10 has no foreign contractor's
// name (20 fields), and the execution kind and process type are checked.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/OBRA/ContratosObra.h"

void TdmGERA2025::GeraOBRA_LICOBRAS()
{
    ContratosObra::GeraOBRA_LICOBRAS(*this, {.verificaTipos = true, .nomeEstrangeiro = false});
}
