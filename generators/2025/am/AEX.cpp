/*
 * Produces AEX by handing this module to the shared writer.
 */
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/AEX/AEX.h"

void TdmGERA2025::GeraAM_AEX()
{
    Escritores::GeraAM_AEX(*this);
}
