// 5.30 LQD: the file every year that includes the shared writer writes alike,
// with the liquidator's CPF also checked against the natural persons.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/LQD/LQD.h"

void TdmGERA2024::GeraAM_LQD()
{
    Escritores::GeraAM_LQD(*this, true);
}
