#pragma once
// ORGAO of the layouts of four types of responsible person whose advisory's
// document type is "2" for a company, "1" for a person and "3" for any other
// supplier or none, its number the supplier's document whatever its type (so
// no check of the type), and where a person whose term has no end date is
// in force.
#include "generators/common/arquivos/AM/ORGAO/ResponsaveisOrgao.h"

#include <functional>

class TModuloGerador;
class TListasRemessa;

namespace Escritores {

// The year's error for an entity without any responsible person in force.
using TSemResponsavel = std::function<void(TModuloGerador&, const ResponsaveisOrgao::TEntidade&)>;

// The file into the open module; the entity's advisory goes into `listas`
// for the persons file of the run.
void GeraAM_ORGAO_Vigencia_Aberta(TModuloGerador& dm, TListasRemessa& listas, const TSemResponsavel& semResponsavel);

} // namespace Escritores
