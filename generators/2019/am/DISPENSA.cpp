// 4.19 DISPENSA: the waivers and unenforceabilities of the month, which
// the shared file writes.
// Unlike 2020: record 10 has no registration kind and sends the body
// zero-padded; the accredited parties of a public call are record 18; a
// rectification brings no process into the month; a supplier without a
// document type of CNPJ or CPF is sent as type 3 under its code, so no
// line lacks its type; a lote the process's lotes do not describe is still
// sent, its description missing; the body and unit of a process ratified
// in an earlier exercise come from that exercise's database however far
// back it lies.
#include "generators/2019/Registros2019.h"

#include "generators/common/arquivos/AM/DISPENSA/DispensaProcesso12.h"

namespace DISPENSA_2019_ {

QString Condicoes()
{
    return Escritores::Dispensas_Do_Mes12();
}

} // namespace DISPENSA_2019_
