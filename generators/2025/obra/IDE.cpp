// 5.01 IDE of the public works: the file every year that includes the shared writer writes alike.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/OBRA/IDE/IDE.h"

void TdmGERA2025::GeraOBRA_IDE() { Escritores::GeraOBRA_IDE(*this); }
