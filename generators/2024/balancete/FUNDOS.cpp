// 5.02 FUNDOS: the file every year that includes the shared writer writes alike.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/BALANCETE/FUNDOS/FUNDOS.h"

void TdmGERA2024::GeraBALANCETE_FUNDOS() { Escritores::GeraBALANCETE_FUNDOS(*this); }
