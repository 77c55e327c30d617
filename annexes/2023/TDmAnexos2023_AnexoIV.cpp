// Annex IV of 2023: the 2024 annex with annex II's rural land tax block,
// printed one place further down (ORDENACAO one above LINHA).
#include "annexes/2023/TDmAnexos2023_oficial.h"

void TDmAnexos2023_oficial::montaLinhasAnexoIV2023()
{
    gravaLinhasAnexoIV(linhasItr2023(1), QStringLiteral("CALC_+2+12+22+40+44"));
}
