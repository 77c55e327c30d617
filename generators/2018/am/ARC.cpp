// 4.07 ARC: the month's revenue reversals per nature (record 20) and per
// funding source and contributor (record 21).
// Unlike 2019: no corrections between natures (records 10 to 12); record 21
// carries the source, the contributor's CNPJ of the pension-fund natures
// and the amount, as REC's record 11 of this year, the other natures'
// contributors summed into one line per source.
// Records: REC's Tabelas_ARC (the shared Registro20_Estorno and this year's
// Registro21).
#include "generators/2018/Registros2018.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace ARC_2018_ {

std::vector<TTabelaRegistro> Tabelas() { return REC_2018_::Tabelas_ARC(); }

void GeraAM_ARC(TModuloGerador& dm) { REC_2018_::Gravar(dm, true, dm.CdsAux3, dm.CdsAux4); }

} // namespace ARC_2018_
