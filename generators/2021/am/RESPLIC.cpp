// 4.13 RESPLIC: the phase responsibles and commission members of the
// month's processes, through the walk 2022 takes.
// Unlike 2022: the process number in 12 characters and no attribution of
// its own for the contracting agent, who is sent as a member ("2").
#include "generators/2021/Registros2021.h"

namespace RESPLIC_2021_ {

Escritores::TTabelasRESPLIC Tabelas_Do_Ano()
{
    return Escritores::Tabelas_RESPLIC_Processo12();
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Escritores::Tabelas_AM_RESPLIC(Tabelas_Do_Ano());
}

} // namespace RESPLIC_2021_
