#include "annexes/2021/TdmAnexos2021.h"

void TdmAnexos2021::montaLinhasAnexoIII() {}

void TdmAnexos2021::calculaAnexoIII() {}
