// 4.19 DISPENSA: the waivers and unenforceabilities of the month, through
// the walk 2022 and 2021 take.
// Unlike 2021: the responsibles (14) are those of every phase of the
// process's sessions; the allocations (16) are the process's planned
// budget lines, with no check of item details without one; the lote of
// records 15, 17 and 20 is the item's own, whatever the process's
// judgement.
#include "generators/2020/Registros2020.h"

namespace DISPENSA_2020_ {

Escritores::TTabelasDISPENSA Tabelas_Do_Ano()
{
    Escritores::TTabelasDISPENSA t = Escritores::Tabelas_DISPENSA_Processo12();
    t.registros14 = &Escritores::Responsaveis_Das_Sessoes_DISPENSA;
    t.registros16 = &Escritores::Fichas_Previstas_DISPENSA;
    t.loteDoItem = true;
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Escritores::Tabelas_AM_DISPENSA(Tabelas_Do_Ano());
}

} // namespace DISPENSA_2020_
