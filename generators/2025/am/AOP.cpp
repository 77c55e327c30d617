/*
 * Produces AOP by handing this module to the shared writer.
 */
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/AOP/AOP.h"

void TdmGERA2025::GeraAM_AOP() { Escritores::GeraAM_AOP(*this); }
