#pragma once
// FUNDOS of the trial balance with the records of an entity of code 0, the
// same file in every year that includes this header.
#include "generators/common/modulo/TModuloGerador.h"

namespace Escritores {

// The municipal funds: the records are driven by an entity of code 0, which
// a normal database lacks, so the file is "99;" alone there; with one, its
// records 10, 11 and 20 of empty values, each value an error.
void GeraBALANCETE_FUNDOS_Entidade_Zero(TModuloGerador& dm);

} // namespace Escritores
