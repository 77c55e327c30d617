// 4.32 OPS: the shared walk by the orders' sequence numbers
// (OPSPorSequencia) with the withholdings typed by the revenue's name as
// written (RetencoesPeloNome).
// Unlike 2022: a withholding on budget revenue is typed by the revenue's
// name as it is written (INSS, RPPS, IRRF, ISS, else 9999), one on
// extra-budget revenue by its subtype alone (none: no type); a type the
// query could not give stays empty.
// Records: all the walk's.
#include "generators/2021/TdmGera2021.h"
#include "generators/common/arquivos/AM/OPS/RetencoesPeloNome.h"

void TdmGera2021::GeraAM_OPS()
{
    OPSPorSequencia::Gerar(*this, *this, RetencoesPeloNome::Retencoes());
}
