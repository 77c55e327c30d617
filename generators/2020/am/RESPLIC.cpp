// 4.13 RESPLIC: the phase responsibles and commission members of the
// month's processes, through the walk 2021 takes.
// Unlike 2021: the responsible body and unit replaced together, by the
// entity's of the exercise of ratification, when either is missing.
#include "generators/2020/Registros2020.h"

namespace RESPLIC_2020_ {

Escritores::TTabelasRESPLIC Tabelas_Do_Ano()
{
    const Escritores::TTabelasRESPLIC processo12 = Escritores::Tabelas_RESPLIC_Processo12();
    static const Escritores::TTabelaRESPLIC k10 = Escritores::Com_Responsavel_Par(*processo12.registro10);
    static const Escritores::TTabelaRESPLIC k20 = Escritores::Com_Responsavel_Par(*processo12.registro20);
    return {&k10, &k20};
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Escritores::Tabelas_AM_RESPLIC(Tabelas_Do_Ano());
}

} // namespace RESPLIC_2020_
