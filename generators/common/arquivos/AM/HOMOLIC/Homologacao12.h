#pragma once
// The homologation file's records of the years whose process number is 12
// characters wide: the homologated items (10) and the dates (40).
#include "generators/common/arquivos/AM/Processo12.h"

namespace Homologados {

const TTabela& Homologacao10_12();
const TTabela& Homologacao40_12();

} // namespace Homologados
