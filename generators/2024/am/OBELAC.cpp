/*
 * Hands this year's module to the writer that produces OBELAC.
 */
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/OBELAC/OBELAC.h"

void TdmGERA2024::GeraAM_OBELAC()
{
    Escritores::GeraAM_OBELAC(*this);
}
