// 4.30 EXT: the shared walk by the orders' sequence numbers
// (EXTPorSequencia) with 2021's record 20.
// Unlike 2022: record 20 has no exercise field; a balance row without
// balance nor movement is written too; the opening balance of a type 3
// item without balance is a credit (only its final one is a debit).
// Records: registro20 (a balance per code and source, the walk's natures);
// the others are the walk's.
#include "generators/2021/TdmGera2021.h"
#include "generators/common/arquivos/AM/EXT/EXTPorSequencia.h"

namespace EXT_2021_ {

bool registro20(TModuloGerador& dm)
{
    EXTPorSequencia::Registro20(dm, EXTPorSequencia::Saldo(dm));
    return true;
}

} // namespace EXT_2021_

void TdmGera2021::GeraAM_EXT()
{
    EXTPorSequencia::Gerar(*this, *this, EXT_2021_::registro20);
}
