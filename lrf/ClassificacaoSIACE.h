#pragma once
// The classification codes (CAMPO) of the SIACE/LRF revenue files: which
// heading of a file a revenue code feeds, 0 when it feeds none. The chart of
// revenue codes changed with exercise 2018; `ano` is the exercise year.
#include <QString>

namespace ClassificacaoSIACE {

// Current revenue, forecast rows (monthly forecast table).
int CorrentePrevisao(const QString& codre, int ano);
// Current revenue, budget and realised rows of an allocation: investment
// yield, the headings, the transfers and the other transfers, one CAMPO each.
int CorrenteRealizada(const QString& codre, int ano);
// Current revenue, deductions: CAMPO 8 for a deduction of an allocation whose
// code starts with 1, other than the education fund's (95, 97).
int CorrenteDeducao(const QString& codreAlocacao, const QString& codreRef);

// Capital revenue, forecast and budget rows: `nome` is the revenue code's
// name (forecast) or the level name N7 (budget and realised).
int Capital(const QString& codre, const QString& nome, int ano);
// Capital revenue, deductions: CAMPO 12.
int CapitalDeducao(const QString& codreAlocacao, const QString& codreRef);

// Intra-budget revenue: 4 for codes starting with 83, 3 for the other codes
// starting with 7 or 8, 0 otherwise.
int Intra(const QString& codre);

// The education fund's deductions (codes 95 and 97 of the reference code).
bool DeducaoFundeb(const QString& codreRef);

// Personnel expense of the executive by expense code: 2 to 18, 0 for a code
// the statement takes but no heading has (and any other code).
int DespesaPessoal(const QString& catec);
// Whether the personnel statement takes the expense code at all.
bool DespesaPessoalTomada(const QString& catec);
// Current expense by expense code: 3 personnel, 4 interest, 6 other.
int DespesaCorrente(const QString& catec);
// Capital expense by expense code, category and element: 3 to 10.
int DespesaCapital(const QString& catec, const QString& categoria, const QString& elemento);
// Capital expense by the schedule's group of category 4.
int DespesaCapitalCronograma(const QString& grupo);

} // namespace ClassificacaoSIACE
