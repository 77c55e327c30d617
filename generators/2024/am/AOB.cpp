/*
 * Delegates the AOB file whole to the writer the years share.
 */
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/AOB/AOB.h"

void TdmGERA2024::GeraAM_AOB()
{
    Escritores::GeraAM_AOB(*this);
}
