// 4.30 EXT: the shared walk without the independent entries
// (EXTSemIndependentes), record 31 this year's own.
// Unlike 2020: a payment document of type 99 without a description is
// written without a log row.
#include "generators/2019/TdmGera2019.h"

#include "generators/common/arquivos/AM/EXT/EXTSemIndependentes.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace EXT_2019_ {

// A payment document (record 31), unchecked.
void registro31(TModuloGerador& dm, const TTabelaCampos<EXTPorSequencia::TDocumento>& campos,
                const EXTPorSequencia::TDocumento& d, const QString&)
{
    dm.Gravar_Linha(Formata_Registro(campos, d), true);
}

} // namespace EXT_2019_

void TdmGera2019::GeraAM_EXT()
{
    EXTSemIndependentes::Gerar_Com_Registro31(*this, EXT_2019_::registro31);
}
