// 4.02 PESSOA: the persons registered, sent or changed in the month, and the
// cited ones registered in a later month, which are sent now and marked so,
// over the shared walk.
// Unlike 2020: a person changed in the month is sent as changed whatever the
// month it was sent in, but for one sent in this very month, which goes once,
// as new.
#include "generators/2019/Registros2019.h"
#include "generators/2019/TdmGera2019.h"

#include "generators/common/arquivos/AM/PESSOA/PESSOA.h"

namespace PESSOA_2019_ {

using Escritores::TPessoasDoMes;

void GeraAM_PESSOA(TModuloGerador& dm)
{
    const QStringList& citados = dynamic_cast<TdmGera2019&>(dm).listaFornRemessa;
    Escritores::GeraAM_PESSOA(dm, citados,
                             Escritores::SQL_Pessoas_Enviadas_Uma_Vez(TPessoasDoMes::Tipo03PeloCodigo));
}

} // namespace PESSOA_2019_
