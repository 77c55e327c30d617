// 4.12 RFIS: the fiscal risks of the budget-guidelines law (record 10) and
// the measure planned against each (record 11).
// Unlike 2025: a risk without description is sent too, and an amount makes
// its record when it is not 0 as read, before it is rounded.
#include "generators/2024/Registros2024.h"
#include "generators/2024/TdmGERA2024.h"

#include "generators/common/arquivos/IP/RFIS/RFIS.h"

namespace IP_RFIS_2024_ {

// An amount of a fraction of a cent makes its record, of 0,00.
bool comValor(double lido)
{
    return lido != 0;
}

const Escritores::TRegrasIP_RFIS kRegras{.exigeDescricao = false, .comValor = &comValor};

std::vector<TRegraLida> Regras() { return Escritores::Regras_IP_RFIS(kRegras); }

} // namespace IP_RFIS_2024_

void TdmGERA2024::GeraIP_RFIS() { Escritores::GeraIP_RFIS(*this, IP_RFIS_2024_::kRegras); }
