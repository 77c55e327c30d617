// 4.08 LAO: the month's laws that alter the budget (10, with their articles
// in 11) and the laws of the alteration percentages (20, with 21), over the
// shared walk.
// Unlike 2021: a numbered law asks for no PDF of the legislation module;
// only a law without a number is logged.
// Records: the shared law record without the PDF (records 10 and 20) and
// record 11 of 512 characters.
#include "generators/2020/Registros2020.h"

#include "generators/common/arquivos/AM/LAO/LAO.h"

namespace LAO_2020_ {

void GeraAM_LAO(TModuloGerador& dm)
{
    Escritores::GeraAM_LAO_Com_Artigo(dm, Escritores::LAO_Registro11_Texto512(), &Escritores::LAO_Registro_Lei_Sem_PDF);
}

} // namespace LAO_2020_
