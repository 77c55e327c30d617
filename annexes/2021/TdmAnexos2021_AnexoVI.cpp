#include "annexes/2021/TdmAnexos2021.h"

void TdmAnexos2021::montaLinhasAnexoVI() {}

void TdmAnexos2021::calculaAnexoVI() {}
