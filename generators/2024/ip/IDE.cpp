// 4.01 IDE: the shared writer, without the check of entity types held twice.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/IP/IDE/IDE.h"

void TdmGERA2024::GeraIP_IDE() { Escritores::GeraIP_IDE(*this, {.tiposDuplicados = false}); }
