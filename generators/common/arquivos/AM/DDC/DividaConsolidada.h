#pragma once
// DDC, the consolidated debt: the records the years that include this
// header write alike inside their own walks.
#include "generators/common/modulo/TModuloGerador.h"

namespace DividaConsolidada {

// Record 30 of a pension fund: its own journal (not another fund's) on the
// accounts of the debt statement's item, up to the month and before it; a balance
// above zero says so, otherwise the current balance goes as 0.
void Registro30(TModuloGerador& dm);

// Record 40 of CdsAux's current row: a credit operation's revenue forecast
// (FICHA, CODAUDESP, NATUREZA, FONTE, PREVISAO).
void Registro40(TModuloGerador& dm);

// A contract's number up to a "/" that stands after its first character.
QString Antes_Da_Barra(const QString& numero);

} // namespace DividaConsolidada
