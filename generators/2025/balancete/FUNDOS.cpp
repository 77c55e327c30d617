// 5.02 FUNDOS: the file every year that includes the shared writer writes alike.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/BALANCETE/FUNDOS/FUNDOS.h"

void TdmGERA2025::GeraBALANCETE_FUNDOS() { Escritores::GeraBALANCETE_FUNDOS(*this); }
