// 4.03 INCAMP of the program inclusions: the actions that the month's laws of
// the multi-year plan included for the entity, each followed by its goals.
// Unlike 2023: an action the initial plan had under any of its laws is no
// inclusion, whichever law includes it again.
#include "generators/2022/Registros2022.h"
#include "generators/common/arquivos/AIP/INCAMP/INCAMP.h"

namespace AIP_INCAMP_2022_ {

void GeraAIP_INCAMP(TModuloGerador& dm)
{
    InclusaoAcoes::Gravar(dm, Escritores::Selecao_INCAMP(
                                  dm, QStringLiteral("OTP.PROJATIV = TP.PROJATIV AND O.TIPO_LANC = 'NV'")));
}

} // namespace AIP_INCAMP_2022_
