#include "annexes/2021/TdmAnexos2021.h"

void TdmAnexos2021::montaLinhasAnexoII() {}

void TdmAnexos2021::calculaAnexoII() {}
