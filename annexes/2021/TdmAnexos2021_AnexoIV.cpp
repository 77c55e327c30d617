#include "annexes/2021/TdmAnexos2021.h"

void TdmAnexos2021::montaLinhasAnexoIV() {}

void TdmAnexos2021::calculaAnexoIV() {}
