// 4.16 HOMOLIC: the homologation of the month's processes: the homologated
// items with their winners (10), the discounts (20), the homologation and
// adjudication dates (40) and the global prices of works (50).
// Unlike 2021: the homologated items are the bid's own winning lines (not
// the original bid's); the lote of the item lines is the item's own; the
// body and the unit of a process are both replaced when either is missing;
// the layout's record 30, of empty values, for each entity of code 0 the
// database holds.
#include "generators/2020/Registros2020.h"

#include "generators/common/arquivos/AM/HOMOLIC/Homologacao12.h"
#include "generators/common/arquivos/AM/HOMOLIC/HomologacaoPrecoGlobal.h"

namespace HOMOLIC_2020_ {

namespace H = Homologados;

const H::TTabela& k10()
{
    return H::Homologacao10_12();
}

const H::TTabela& k40()
{
    return H::Homologacao40_12();
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<H::TValores>(QStringLiteral("HOMOLIC"),
                                  {{"10", &k10()}, {"20", &JULGLIC_2020_::k20()}, {"30", &JULGLIC_2020_::k30()},
                                   {"40", &k40()}, {"50", &JULGLIC_2020_::k50()}});
}

void GeraAM_HOMOLIC(TModuloGerador& dm)
{
    H::Escrever_Homologacao(dm, {.regra = H::Ambos,
                                 .lance = H::kLance,
                                 .lance10 = H::kLance,
                                 .registro10 = &k10(),
                                 .registro20 = &JULGLIC_2020_::k20(),
                                 .registro40 = &k40(),
                                 .registro50 = &JULGLIC_2020_::k50(),
                                 .registro30 = &JULGLIC_2020_::Registros30});
}

} // namespace HOMOLIC_2020_
