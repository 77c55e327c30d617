// 5.45 IDERP: in December, the exercise's commitments inscribed as payables
// (10) with their funding sources (11) and the cash per source (20).
// Unlike 2025: a commitment's document rows are summed by its date too, and
// it goes with its sources only when its kind and availability are marked;
// the cash of source group 704 is never reported.
#include "generators/2024/Registros2024.h"
#include "generators/2024/TdmGERA2024.h"

#include "generators/common/arquivos/AM/IDERP/IDERP.h"

namespace IDERP_2024_ {

// Record 20 leaves out the cash and payables of source group 704.
QString caixaSem704()
{
    return QStringLiteral("AND COALESCE(TRIM(x.grupo), '') <> '704' ");
}

const Escritores::TRegrasIDERP kRegras{.dataNaChave = true, .fontesSoComMarcas = true, .caixaDoAno = &caixaSem704};

std::vector<TRegraLida> Regras() { return Escritores::Regras_IDERP(kRegras); }

} // namespace IDERP_2024_

void TdmGERA2024::GeraAM_IDERP() { Escritores::GeraAM_IDERP(*this, IDERP_2024_::kRegras); }
