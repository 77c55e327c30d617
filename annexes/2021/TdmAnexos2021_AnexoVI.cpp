// Annex VI of 2021: the application of the health residue, a fixed frame.
// No query feeds it; its two lines always print at 0.
#include "annexes/2021/TdmAnexos2021.h"

void TdmAnexos2021::montaLinhasAnexoVI()
{
    gravaLinhasAnexoVI();
}

void TdmAnexos2021::calculaAnexoVI()
{
    // Nothing to compute: the frame leaves the quadro unfiltered on its
    // first line.
}
