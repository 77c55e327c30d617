// 4.07 ARC: the month's revenue reversals per nature (record 20) and per
// funding source with the documents it must carry (record 21), after the
// corrections between natures and sources (records 10 to 12).
// Unlike 2021: record 20 has no transfer regularization, year or amendment
// (nor their check), and its sources are those of its deduction flag,
// identifier and nature; records 10, 11 and 12 are written, empty, for
// each entity of code 0 (the suite keeps no corrections), each field
// logged as missing; the agreement's captions name record 11, as REC's.
// Records: the shared corrections (10 to 12), Registro20_Estorno and
// Registro21_Documentos.
#include "generators/2020/Registros2020.h"
#include "generators/common/arquivos/AM/ReceitasMes.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace ARC_2020_ {

using namespace ReceitasMes;

std::vector<TTabelaRegistro> Tabelas() { return Tabelas_ARC(); }

void GeraAM_ARC(TModuloGerador& dm) { Gravar_ARC(dm, true, REC_2020_::Convenios()); }

} // namespace ARC_2020_
