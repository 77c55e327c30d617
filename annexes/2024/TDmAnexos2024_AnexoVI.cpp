// Annex VI of 2024: the application of the health residue. The module
// computes none of its amounts; its two lines print at 0.
#include "annexes/2024/TDmAnexos2024.h"

void TDmAnexos2024::montaLinhasAnexoVI()
{
    gravaLinhasAnexoVI();
}

void TDmAnexos2024::calculaAnexoVI()
{
    // Nothing to compute: the frame leaves the quadro unfiltered on its
    // first line.
}
