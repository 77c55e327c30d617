#pragma once
// RESPLIC of the monthly package of the years whose process number is 12
// characters wide: the persons responsible for the phases of each process
// of the month with a winning proposal (10) and the members of its
// procurement commissions (20), over the year's month selection; each year
// checks the kinds and the auctioneer its own way.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <vector>

namespace ResponsaveisProcesso12 {

// SQL over CADLIC CL (after WHERE ... AND): the entity's processes of the
// month.
QString Sql_Registro_10(const QString& processosDoMes);
QString Sql_Registro_20(const QString& processosDoMes);
// CdsAux's row of kind `tipo` (above 0) in record 10.
void Registro10(TModuloGerador& dm, const QString& tipo);
// Every member of CdsAux2, checked, in record 20.
void Registros20(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();

} // namespace ResponsaveisProcesso12
