// 4.11 MTFIS: the fiscal goals of the budget-guidelines law for the exercise
// and the two following years, over the shared walk of seventeen goals.
// Unlike 2022: only the rows of the exercise (ANO) are read, so that the
// goals of another year's law kept in the same database (the next year's,
// prepared during the exercise) do not replace the exercise's.
#include "generators/2021/Registros2021.h"
#include "generators/common/arquivos/IP/MTFIS/MTFISDezesseteMetas.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace IP_MTFIS_2021_ {

void GeraIP_MTFIS(TModuloGerador& dm)
{
    MTFISDezesseteMetas::Gerar(dm, QStringLiteral(" where ano = :ANO"), {{QStringLiteral("ANO"), Variant(dm.AnoAtu)}});
}

} // namespace IP_MTFIS_2021_
