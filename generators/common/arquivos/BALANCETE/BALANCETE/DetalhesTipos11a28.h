#pragma once
// The trial balance's current-account details of the layouts of eighteen
// types (11 to 28) without CO parts, the same in every year that includes
// this header: their keys, their queries, their line checks, the fund of a
// pension body and the earlier commitments of GAVRO_RESTOS.XML. Each year's
// module hands its overrides to these.
#include "generators/common/modulo/TModuloBalancete.h"

#include <optional>

namespace DetalhesTipos11a28 {

using TChave = TModuloBalancete::TChaveContaCorrente;
using TConsulta = TModuloBalancete::TConsultaContaCorrente;

// The pension body's fund: CADFUNDO's first FUNDO.
QString Consulta_Fundo();
// The chart rules' column list of a type, as the session installed them.
QString Campos(int tipo, const QString& modo);
// The detail key of a journal row (none beyond type 28): type 11 with its
// sub-element before the source, a unit missing from TABUNIDADE written
// "0"; the bank account of types 17, 22 and 28 DESCON's court code alone;
// type 24 the receiving body for the city hall, the conceding one elsewhere.
TChave Chave(TModuloBalancete& dm, int tipo, const TModuloBalancete::TLerColuna& coluna,
             const TModuloBalancete::TContextoChave& ctx);
// The detail query of a type (none beyond type 28).
std::optional<TConsulta> Consulta(TModuloBalancete& dm, int tipo, bool atual);
// The checks of a detail's parts (types 11 to 28), each empty one a warning.
void Validar_Linha(TModuloBalancete& dm, const QString& tipo, const QString& linha);
// Type 14: the document in CdsAux2 when it exists (its rows or none), read
// once per rebuild while one runs; its absence told once a month.
bool Restos_Abertos(TModuloBalancete& dm);
// The same for the rebuild's account: whether the document exists is asked
// (and its absence told) at once, its rows read and cloned at the first
// detail of an earlier exercise.
TModuloBalancete::TRestosAbertos Restos_Da_Conta(TModuloBalancete& dm);
// The earlier commitment of the suite's number `ndoc` and year `ano`; a
// number that is no whole number matches no row.
bool Buscar_Resto(TModuloBalancete& dm, const QString& ndoc, const QString& ano, TModuloBalancete::TResto& resto);
// Two codes alike: as whole numbers when both are, else as texts.
bool Mesmo_Numero(const QString& a, const QString& b);

} // namespace DetalhesTipos11a28
