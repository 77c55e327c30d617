// 4.03 ORGAO: the entity with its accounting advisory (record 10) and its
// responsible persons of four types in force in the month (record 11), over
// the shared walk.
// Unlike 2020: the advisory's document type is "2" for a company, "1" for a
// person and "3" for any other supplier or none, its number the supplier's
// document whatever its type, so there is no check of the type; a person
// whose term has no end date is in force.
#include "generators/2019/Registros2019.h"
#include "generators/2019/TdmGera2019.h"

#include "generators/common/arquivos/AM/ORGAO/OrgaoVigenciaAberta.h"

namespace ORGAO_2019_ {

void GeraAM_ORGAO(TModuloGerador& dm)
{
    Escritores::GeraAM_ORGAO_Vigencia_Aberta(dm, dynamic_cast<TdmGera2019&>(dm),
                                             &ResponsaveisOrgao::Gravar_Sem_Responsavel_No_Mes);
}

} // namespace ORGAO_2019_
