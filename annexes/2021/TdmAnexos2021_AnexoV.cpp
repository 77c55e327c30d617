#include "annexes/2021/TdmAnexos2021.h"

void TdmAnexos2021::montaLinhasAnexoV() {}

void TdmAnexos2021::calculaAnexoV() {}
