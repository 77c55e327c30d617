// 4.07 ARC: the month's revenue reversals per nature (record 20) and per
// funding source with the documents it must carry (record 21), after the
// corrections between natures and sources (records 10 to 12).
// Unlike 2020: the corrections, written empty for each entity of code 0,
// log no missing field; the agreement is asked of this year's sixteen
// prefixes, under its advice. A deduction's sources are those of its own
// identifier.
// Records: the shared corrections (10 to 12), Registro20_Estorno and
// Registro21_Documentos.
#include "generators/2019/Registros2019.h"
#include "generators/common/arquivos/AM/ReceitasMes.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace ARC_2019_ {

using namespace ReceitasMes;

std::vector<TTabelaRegistro> Tabelas() { return Tabelas_ARC(); }

void GeraAM_ARC(TModuloGerador& dm) { Gravar_ARC(dm, false, REC_2019_::Convenios()); }

} // namespace ARC_2019_
