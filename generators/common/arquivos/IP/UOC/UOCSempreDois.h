#pragma once
// 4.06 UOC whose last field is always 2, whatever the unit's code: the
// units of the budget rows, of the cost centres and the body-level ones,
// over the shared walk.
#include "generators/common/arquivos/IP/UOC/UOCCentrosCusto.h"

namespace Escritores {
const TTabelaCampos<TUnidadeUOC>& Registro_UOC_Sempre_Dois();
std::vector<TTabelaRegistro> Tabelas_UOC_Sempre_Dois();
void GeraIP_UOC_Sempre_Dois(TModuloGerador& dm);
}
