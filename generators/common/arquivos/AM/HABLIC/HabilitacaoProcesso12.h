#pragma once
// HABLIC of the monthly package of the years whose process number is 12
// characters wide: the bidders of the month's processes that won in a
// process of the month, with their registration and certificates (10), the
// members of a company's partnership (11) and the credentialing of
// suppliers (20, of the entity of code 0 only), over the processes that the
// year's own month selection brings.
#include <QString>

class TModuloGerador;

namespace Escritores {

// SQL over CADLIC `alias`: the year's processes ratified in the month or
// sent within it (on :MES, :INICIO and :FIM).
using TProcessosDoMes = QString (*)(const QString& alias);

void GeraAM_HABLIC_Processo12(TModuloGerador& dm, TProcessosDoMes doMes);
// The same as a row of the year's writer table.
template <TProcessosDoMes doMes>
void GeraAM_HABLIC_Do_Mes(TModuloGerador& dm)
{
    GeraAM_HABLIC_Processo12(dm, doMes);
}

} // namespace Escritores
