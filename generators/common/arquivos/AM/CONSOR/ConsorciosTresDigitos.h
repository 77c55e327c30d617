#pragma once
// CONSOR of the layouts whose sources have three digits and no CO code: the
// apportionment transfers (20), the consortia's accountability of the
// expense modalities 90, 95 and 96 (30), in December the balances of their
// accounts (40) and the consortium records of an entity row of code 0 (50),
// after the consortia of the year's own selection (10).
#include "generators/common/formato/TCampo.h"

#include <QString>
#include <vector>

class TModuloGerador;

namespace Escritores {

// The records into the open file, one per row of each selection, counted in
// Contador, "99;" when none: record 10 of the year's `registro10` (columns
// INSMF, ATUACAO, DESC_ATUACAO over :EMPRESA, :MES and :ANO), and record
// 20 of the year's own `registro20` where it is its own (columns CNPJ,
// FONTE_RECURSO, PRESTACAO, REPASSE over :EMPRESA, :MES, :ANO, :MESREF and
// :ANOREF; empty: every apportionment line of the consortia with what was
// paid of it in the month, 0 when nothing).
void Gravar_Consorcios_Tres_Digitos(TModuloGerador& dm, const QString& registro10,
                                    const QString& registro20 = QString());
std::vector<TTabelaRegistro> Tabelas_AM_CONSOR_Tres_Digitos();

} // namespace Escritores
