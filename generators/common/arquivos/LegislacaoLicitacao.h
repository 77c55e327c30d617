#pragma once
// The decree records of REGLIC, which every year writes alike; each year
// selects its decrees.
#include "generators/common/modulo/TModuloGerador.h"

namespace LegislacaoLicitacao {

// The distinct decrees of CADLIC CL (TABEMPRESA TE left-joined) of :EMPRESA
// dated in :MES of :ANO, with the year's `condicao` (SQL over CL, after AND),
// by number and date.
QString SQL_Decretos(const QString& condicao);
// Record 10: the decree of CdsAux's current row, counted.
void Gravar_Decreto(TModuloGerador& dm);

} // namespace LegislacaoLicitacao
