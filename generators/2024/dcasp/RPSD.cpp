// 5.07 RPSD of the accounting statements: written by the writer the layout years
// share, under this year's rules for the statements.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/DCASP/RPSD/RPSD.h"

void TdmGERA2024::GeraDCASP_RPSD() { Escritores::GeraDCASP_RPSD(*this); }
