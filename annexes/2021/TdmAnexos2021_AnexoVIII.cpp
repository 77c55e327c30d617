#include "annexes/2021/TdmAnexos2021.h"

void TdmAnexos2021::montaLinhasAnexoVIII() {}

void TdmAnexos2021::calculaAnexoVIII() {}
