// The 2022 value routines: the paid payables are those of the year's own
// payables document; the cancelled ones still come from 2021's.
#include "annexes/2022/TdmAnexos2022.h"

bool TdmAnexos2022::pagosNoDocumentoAnterior() const
{
    return false;
}
