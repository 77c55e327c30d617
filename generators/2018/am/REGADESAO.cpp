// 4.18 REGADESAO: the month's adhesions to another body's price
// registration, which the shared file writes.
// Unlike 2019: only an adhesion released to purchasing (LIBERACOMPRA 'S')
// is in the month.
#include "generators/2018/Registros2018.h"

#include "generators/common/arquivos/AM/REGADESAO/Adesoes.h"

namespace REGADESAO_2018_ {

QString Condicoes()
{
    return Adesoes::Condicoes(false) + QStringLiteral(" AND CL.LIBERACOMPRA = 'S' ");
}

} // namespace REGADESAO_2018_
