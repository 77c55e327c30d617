#pragma once
// 5.29 PARPPS, the same file in every year that includes this header.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <vector>

namespace Escritores {

// The current row of the projection (CdsAux), which a record's fields read.
struct TValoresPARPPS {
    TModuloGerador& dm;
};

// The fields of a projected exercise (record 20) that a year's table names.
namespace CamposPARPPS {
QString orgao(const TValoresPARPPS& v);
QString plano(const TValoresPARPPS& v);
QString exercicio(const TValoresPARPPS& v);
QString receita(const TValoresPARPPS& v);
QString despesa(const TValoresPARPPS& v);
} // namespace CamposPARPPS

// Record 20 with a blank field of eight characters before the revenue, as
// the layouts that take it list it.
const TTabelaCampos<TValoresPARPPS>& Registro20_PARPPS_Com_Saldo_Vazio();
std::vector<TTabelaRegistro> Tabelas_AM_PARPPS(const TTabelaCampos<TValoresPARPPS>& registro20);

// In December, the pension fund's actuarial projection of the
// budget-guidelines law: past exercises (record 10), then projected ones
// (record 20, in the year's fields `registro20`).
void GeraAM_PARPPS_Campos(TModuloGerador& dm, const TTabelaCampos<TValoresPARPPS>& registro20);
// The same with record 20 of a blank field before the revenue.
void GeraAM_PARPPS(TModuloGerador& dm);

} // namespace Escritores
