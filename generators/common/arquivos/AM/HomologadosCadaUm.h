#pragma once
// The body and unit of a ratified process with each one missing replaced on
// its own, by its year of ratification: the entity's as kept in that
// exercise's database (empty when it has none) or of this year. A rule of
// Homologados.h's kind, apart because other files and years take it.
#include "generators/common/arquivos/AM/Homologados.h"

namespace Homologados {

TResponsavel Cada_Um(const TModuloGerador& dm, TClientDataSet& cds);

} // namespace Homologados
