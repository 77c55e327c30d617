// 4.18 REGADESAO: the entity's adhesions to another body's price
// registration that the month brings, which the shared file writes.
// Unlike 2020: record 10 has no registration kind and no year of the
// notice; a rectification brings no adhesion into the month; a winner
// without a document type of CNPJ or CPF is sent as type 3 under its code;
// an adhesion without a responsible of court type 01 is still sent, its
// CPF missing; the managing body's process number is the whole text when
// nothing comes before its first "/"; the body and unit of an adhesion
// ratified in an earlier exercise come from that exercise's database
// however far back it lies.
#include "generators/2019/Registros2019.h"

#include "generators/common/arquivos/AM/REGADESAO/Adesoes.h"

namespace REGADESAO_2019_ {

QString Condicoes()
{
    return Adesoes::Condicoes(false);
}

} // namespace REGADESAO_2019_
