#include "annexes/2021/TdmAnexos2021.h"

void TdmAnexos2021::montaLinhasAnexoVII() {}

void TdmAnexos2021::calculaAnexoVII() {}
