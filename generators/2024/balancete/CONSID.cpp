// 5.04 CONSID: the file every year that includes the shared writer writes alike.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/BALANCETE/CONSID/CONSID.h"

void TdmGERA2024::GeraBALANCETE_CONSID() { Escritores::GeraBALANCETE_CONSID(*this); }
