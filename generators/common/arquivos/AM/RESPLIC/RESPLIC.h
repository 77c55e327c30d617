#pragma once
// 5.13 RESPLIC of the monthly package: the phase responsibles and the
// commission members of the month's processes with a winning proposal.
#include "generators/common/modulo/TModuloGerador.h"

#include <vector>

struct TTabelaRegistro;

namespace Escritores {

// `licitacoesDoMes`: the year's SQL over CADLIC CL of the processes the
// month brings (TModuloEdital::SQL_Licitacoes_Mes or a narrower one), on
// :MES, :INICIO and :FIM.
void GeraAM_RESPLIC(TModuloGerador& dm, const QString& licitacoesDoMes);
// Records 10 and 20.
std::vector<TTabelaRegistro> Tabelas_AM_RESPLIC();

} // namespace Escritores
