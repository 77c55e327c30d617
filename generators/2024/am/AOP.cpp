// 5.35 AOP over the walk the years share. Unlike 2025: its own title, no
// comparison of the amounts of records 10 and 12, and the advice for an
// annulment without its annulled order not quoting its justification.
#include "generators/2024/Registros2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/AOP/AOP.h"

namespace AOP_2024_ {
const Escritores::TRegrasAOP kRegras{.conferirTotais = false, .resolverComJustificativa = false};
std::vector<TRegraLida> Regras() { return Escritores::Regras_AOP(kRegras); }
} // namespace AOP_2024_

void TdmGERA2024::GeraAM_AOP() { Escritores::GeraAM_AOP(*this, AOP_2024_::kRegras); }
