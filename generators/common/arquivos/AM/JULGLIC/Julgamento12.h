#pragma once
// The judgement file's records of the years whose process number is 12
// characters wide: the final prices (10), the layout's record 30 of empty
// values and the judgement (40), and the record 30 an entity of code 0
// brings.
#include "generators/common/arquivos/AM/Processo12.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace Homologados {

const TTabela& Julgamento10_12();
const TTabela& Vazio30_12();
const TTabela& Julgamento40_12();
// The layout's record 30 of `tabela`, which the suite keeps nothing of: an
// entity of code 0, which a normal database lacks, brings one record of
// empty values, each value an error; counted.
void Registros30_Vazios(TModuloGerador& dm, const TTabela& tabela);

} // namespace Homologados
