// 5.04 CONSID: the file every year that includes the shared writer writes alike.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/BALANCETE/CONSID/CONSID.h"

void TdmGERA2026::GeraBALANCETE_CONSID() { Escritores::GeraBALANCETE_CONSID(*this); }
