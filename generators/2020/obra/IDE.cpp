// 4.01 IDE of the public works: the notices' identification without the
// submission's sequence.
// Unlike 2021: the CNPJ is the city hall's, not the chosen entity's.
#include "generators/2020/TdmGera2020.h"

void TdmGera2020::GeraOBRA_IDE()
{
    Gravar_Identificacao_Prefeitura(QString());
}
