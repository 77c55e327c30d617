#pragma once
// 4.02 INCPRO without the kind of credit: the law, its date and its
// publication follow the resources of the fourth year.
#include "generators/common/arquivos/AIP/INCPRO/INCPRO.h"

namespace Escritores {
const TTabelaCampos<TProgramaINCPRO>& Registro_INCPRO_Sem_Credito();
std::vector<TTabelaRegistro> Tabelas_INCPRO_Sem_Credito();
void GeraAIP_INCPRO_Sem_Credito(TModuloGerador& dm);
}
