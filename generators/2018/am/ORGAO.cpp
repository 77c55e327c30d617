// 4.03 ORGAO: the entity with its accounting advisory (record 10) and its
// responsible persons of four types in force in the month (record 11), over
// the shared walk; a person whose term has no end date is in force.
// Unlike 2019: an entity without any responsible person is told so without
// the month and without accents.
#include "generators/2018/Registros2018.h"
#include "generators/2018/TdmGera2018.h"

#include "generators/common/arquivos/AM/ORGAO/OrgaoVigenciaAberta.h"

namespace ORGAO_2018_ {

void Sem_Responsavel(TModuloGerador& dm, const ResponsaveisOrgao::TEntidade& e)
{
    dm.Gravar_Log({QStringLiteral("Responsaveis"), QStringLiteral("Nenhum Responsavel foi cadastrado. Empresa: ") + e.empresa,
                   ResponsaveisOrgao::Resolver_Responsaveis(), false});
}

void GeraAM_ORGAO(TModuloGerador& dm)
{
    Escritores::GeraAM_ORGAO_Vigencia_Aberta(dm, dynamic_cast<TdmGera2018&>(dm), &Sem_Responsavel);
}

} // namespace ORGAO_2018_
