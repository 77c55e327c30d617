#pragma once
// 4.04 IUOC whose last field is always 2, whatever the unit's code: the
// budget units registered with the court in the month, over the shared walk.
#include "generators/common/arquivos/AIP/IUOC/IUOC.h"

namespace Escritores {
const TTabelaCampos<TUnidadeIUOC>& Registro_IUOC_Sempre_Dois();
std::vector<TTabelaRegistro> Tabelas_IUOC_Sempre_Dois();
void GeraAIP_IUOC_Sempre_Dois(TModuloGerador& dm);
}
