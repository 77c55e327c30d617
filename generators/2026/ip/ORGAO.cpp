#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/IP/ORGAO/ORGAO.h"

void TdmGERA2026::GeraIP_ORGAO() { Escritores::GeraIP_ORGAO(*this); }
