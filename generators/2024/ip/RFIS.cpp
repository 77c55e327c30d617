// 4.12 RFIS: the shared writer; a risk is read without its description and its
// amounts are tested for zero as stored, before rounding.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/IP/RFIS/RFIS.h"

void TdmGERA2024::GeraIP_RFIS()
{
    Escritores::GeraIP_RFIS(*this, {.exigeDescricao = false, .arredondaAntesDoTeste = false});
}
