// 5.11 DISPENSA: every exemption or non-competition process the submission
// lists under DISPENSA, on either submission control. Against 2026: no
// foreign supplier's name in records 16 to 40, no empty amount closing
// record 15, the state of record 20 without its "00"; rectified annulments
// and revocations are reported, and on the older control their terms (or a
// modification's) are exported by each process's own registration type.
#include "generators/2025/TdmGERA2025.h"

#include "generators/common/arquivos/EDITAL/DISPENSA/DispensaEdital.h"

namespace DISPENSA_ {

const Dispensa::TAno kAno2025{"5.11 DISPENSA - Dispensa ou Inexigibilidade",
                              "INFORMAR EM MÓDULO VORTA >> GERADOR CSV >> ABA PARÂMETROS", false, false, true, false};

} // namespace DISPENSA_

void TdmGERA2025::GeraEDITAL_DISPENSA()
{
    Dispensa::Gerar(*this, DISPENSA_::kAno2025);
}
