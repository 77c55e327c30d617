// 5.03 EXEOBRAS: the works contracts of the month of every entity but a
// consortium.
// Unlike 2026: the execution kind and process type are checked too (neither
// can be blank, so the file and log are 2026's).
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/OBRA/ContratosObra.h"

void TdmGERA2025::GeraOBRA_EXEOBRAS()
{
    ContratosObra::GeraOBRA_EXEOBRAS(*this, {.verificaTipos = true});
}
