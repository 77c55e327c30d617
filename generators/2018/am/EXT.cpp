// 4.29 EXT: the shared walk without the independent entries
// (EXTSemIndependentes), its record 31 unchecked.
// Unlike 2019: a type 3 item ending at zero takes its final nature by its
// sign ("C") like any other balance.
#include "generators/2018/TdmGera2018.h"

#include "generators/common/arquivos/AM/EXT/EXTSemIndependentes.h"
#include "generators/common/modulo/TModuloGerador.h"


namespace EXT_2018_ {

// Record 20 of CdsAux's balance row; false for one of zeros (in cents).
bool registro20(TModuloGerador& dm)
{
    const EXTPorSequencia::TSaldo s = EXTPorSequencia::Saldo_Sem_Independentes(dm);
    if (EXTSemIndependentes::Zerado(s))
        return false;
    EXTPorSequencia::Registro20_Com_Naturezas(dm, s, EXTPorSequencia::Naturezas_Sem_Terceiros(dm, s));
    return true;
}

} // namespace EXT_2018_

void TdmGera2018::GeraAM_EXT()
{
    EXTPorSequencia::Gerar(*this, *this, EXT_2018_::registro20, EXTSemIndependentes::Campos31(),
                           EXTPorSequencia::Registro31_Sem_Conferencia);
}
