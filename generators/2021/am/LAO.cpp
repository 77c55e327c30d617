// 4.08 LAO: the month's laws that alter the budget (10, with their articles
// in 11) and the laws of the alteration percentages (20, with 21), over the
// shared walk.
// Unlike 2022: record 11's article text has 512 characters, as record 21's.
// Records: the shared record 11 of 512 characters.
#include "generators/2021/Registros2021.h"

#include "generators/common/arquivos/AM/LAO/LAO.h"

namespace LAO_2021_ {

void GeraAM_LAO(TModuloGerador& dm)
{
    Escritores::GeraAM_LAO_Com_Artigo(dm, Escritores::LAO_Registro11_Texto512());
}

} // namespace LAO_2021_
