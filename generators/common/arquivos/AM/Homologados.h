#pragma once
// The body and unit of a ratified process (ORGAORESP, UNIDRESP,
// EXERCICIOHOMOLOGACAO of a row) as the monthly package's procurement files
// replace both when either is missing. The rule that replaces each missing
// one on its own has other users: HomologadosCadaUm.h.
#include "generators/common/modulo/TModuloGerador.h"

namespace Homologados {

using TResponsavel = TModuloGerador::TResponsavelEdital;
using TRegraResponsavel = TResponsavel (*)(const TModuloGerador&, TClientDataSet&);

// Both replaced when either is missing: by the entity's of the database of
// an earlier year of ratification (empty when it has none), else of this
// year.
TResponsavel Ambos(const TModuloGerador& dm, TClientDataSet& cds);
// ... or by the entity's of the database of the earlier year of
// ratification however far back (left as they are when it holds no such
// entity, the entity's of this year when the database is missing), else of
// this year.
TResponsavel Ambos_Qualquer_Ano(const TModuloGerador& dm, TClientDataSet& cds);

} // namespace Homologados
