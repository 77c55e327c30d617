// 4.02 ORGAO: written by the writer the layout years share.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/IP/ORGAO/ORGAO.h"

void TdmGERA2024::GeraIP_ORGAO() { Escritores::GeraIP_ORGAO(*this); }
