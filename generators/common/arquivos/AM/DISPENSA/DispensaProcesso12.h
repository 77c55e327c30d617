#pragma once
// DISPENSA of the monthly package of the years whose process number is 12
// characters wide and whose record 10 has no registration kind: the waivers
// and unenforceabilities that the year's own selection brings, each
// process's record 10 followed by its lotes (11), items (12), items of its
// lotes (13), responsibles (14), quotations (15), allocations (16) and
// either its winners (17) or, by public call, its accredited parties (18).
#include "generators/common/perfil/TRegraLida.h"
#include "generators/common/formato/TCampo.h"

#include <QString>
#include <vector>

class TModuloGerador;

namespace Escritores {

// SQL over CADLIC CL (the conditions after WHERE): a year's waivers of the
// month, given by the year.
using TCondicoesDispensa = QString (*)();

// The waivers and unenforceabilities of :EMPRESA ratified in the month or
// sent in the period, but a waiver for the execution of works: what a
// year's selection takes, or adds to.
QString Dispensas_Do_Mes12();

void GeraAM_DISPENSA_Processo12(TModuloGerador& dm, TCondicoesDispensa condicoes);
std::vector<TTabelaRegistro> Tabelas_AM_DISPENSA_Processo12();
// The rules its tables bind, for the rule ledger.
std::vector<TRegraLida> Regras_AM_DISPENSA_Processo12();
// The same as a row of the year's writer table.
template <TCondicoesDispensa condicoes>
void GeraAM_DISPENSA_Do_Mes(TModuloGerador& dm)
{
    GeraAM_DISPENSA_Processo12(dm, condicoes);
}

} // namespace Escritores
