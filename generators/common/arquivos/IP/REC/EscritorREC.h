#pragma once
// 4.10 REC as the years write it: the budget's revenue forecast per body and
// nature, deductions included (record 10), each with its split by funding
// source (record 11). The years differ in the lines they read.
#include "generators/common/modulo/TModuloGerador.h"

#include <QString>

namespace EscritorREC {

// The whole file. `consultaLinhas` gives the records 10 in their order,
// with the columns CODIGOORGAO, DEDUCAORECEITA, IDENTDEDUCAO,
// NATUREZARECEITA, ESPECIFICACAO and VLPREVISTO; `consultaFontes` their
// sources, with CODIGOORGAO, DEDUCAORECEITA, NATUREZARECEITA,
// CODFONTRECURSOS and VLFONTE. `valoresLinhas` are the values of the first.
void Gerar(TModuloGerador& dm, const QString& consultaLinhas, const QString& consultaFontes,
           const TModuloGerador::TValores& valoresLinhas = {});

// Revenues proper (RECTAB RT): their accounts do not begin with 9, or begin
// with 999.
QString SQL_Receita();

// The sources of the revenues proper (record 11, flag '2'), grouped, without
// order; `fonte` is the source of RECORC RO.
QString SQL_Fontes_Receitas(const QString& fonte);
// The sources of the deductions (record 11, flag '1'), without order; the
// deduction accounts' own rows (beginning with 9) give entity and source,
// the deducted row the nature. `fonte` is the source of RECORC RO.
QString SQL_Fontes_Deducoes(const QString& fonte);

} // namespace EscritorREC
