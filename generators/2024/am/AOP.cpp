// 5.35 AOP as the other years write it, but under its own title, without the
// comparison of the amounts of records 10 and 12, and with the advice for an
// annulment without its annulled order not quoting its justification.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/AOP/AOP.h"

void TdmGERA2024::GeraAM_AOP()
{
    Escritores::TRegrasAOP regras;
    regras.conferirTotais = false;
    regras.resolverComJustificativa = false;
    Escritores::GeraAM_AOP(*this, regras);
}
