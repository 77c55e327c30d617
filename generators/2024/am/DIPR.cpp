// 5.48 DIPR: the pension fund's statement of social-security information and
// transfers sent in the month.
// Unlike 2025: a detail row without its statement code is not logged.
#include "generators/2024/Registros2024.h"
#include "generators/2024/TdmGERA2024.h"

#include "generators/common/arquivos/AM/DIPR/DIPR.h"

namespace DIPR_2024_ {

// The detail rows' statement code goes unchecked.
void codigoDetalhe(TModuloGerador&, const QString&, const QString&) {}

const Escritores::TRegrasDIPR kRegras{.codigoDetalhe = &codigoDetalhe};

std::vector<TRegraLida> Regras() { return Escritores::Regras_DIPR(kRegras); }

} // namespace DIPR_2024_

void TdmGERA2024::GeraAM_DIPR() { Escritores::GeraAM_DIPR(*this, DIPR_2024_::kRegras); }
