#pragma once
// CONV of the layouts whose agreement takes its own source (three digits):
// the agreements received, their grantors, amendments and December's
// forecasts. The module is also the package's list of persons.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/motor/TCampo.h"

#include <vector>

namespace Escritores {

struct TAditivoCONV;
struct TPrevisaoCONV;

void GeraAM_CONV_Fonte_Propria(TModuloGerador& dm);
// Its parts for a year that selects its forecasts itself: the agreements of
// the period (10) with their grantors (11) into the open file, counted in
// Contador; record 20 (the amendment's value, else the agreement's, and the
// agreement's own counterpart) and record 30 (a source of three digits).
void Convenios_CONV_Fonte_Propria(TModuloGerador& dm);
const TTabelaCampos<TAditivoCONV>& Registro20_CONV_Fonte_Propria();
const TTabelaCampos<TPrevisaoCONV>& Registro30_CONV_Fonte_Propria();
// The records written from tables.
std::vector<TTabelaRegistro> Tabelas_CONV_Fonte_Propria();

} // namespace Escritores
