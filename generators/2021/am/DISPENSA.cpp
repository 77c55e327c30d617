// 4.19 DISPENSA: the waivers and unenforceabilities of the month, through
// the walk 2022 takes.
// Unlike 2022: record 10 has no procurement-law field and a registration
// kind two characters wide; the process number is 12 characters wide; the
// lote of records 13, 15, 17 and 20 is sent for a process by lote.
#include "generators/2021/Registros2021.h"

namespace DISPENSA_2021_ {

Escritores::TTabelasDISPENSA Tabelas_Do_Ano()
{
    return Escritores::Tabelas_DISPENSA_Processo12();
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Escritores::Tabelas_AM_DISPENSA(Tabelas_Do_Ano());
}

} // namespace DISPENSA_2021_
