// 5.03 EXEOBRAS: the works contracts of the month of every entity but a
// consortium; a dispensation goes out as record 20 only, and a low-value one
// not at all.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/OBRA/ContratosObra.h"

void TdmGERA2026::GeraOBRA_EXEOBRAS()
{
    ContratosObra::GeraOBRA_EXEOBRAS(*this, {.verificaTipos = false});
}
