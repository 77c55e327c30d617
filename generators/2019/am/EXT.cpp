// 4.30 EXT: the shared walk without the independent entries
// (EXTSemIndependentes), record 31 unchecked.
// Unlike 2020: a payment document of type 99 without a description is
// written without a log row.
#include "generators/2019/TdmGera2019.h"

#include "generators/common/arquivos/AM/EXT/EXTSemIndependentes.h"
#include "generators/common/modulo/TModuloGerador.h"

void TdmGera2019::GeraAM_EXT()
{
    EXTSemIndependentes::Gerar_Com_Registro31(*this, EXTPorSequencia::Registro31_Sem_Conferencia);
}
