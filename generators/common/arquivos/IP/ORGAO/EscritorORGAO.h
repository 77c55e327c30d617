#pragma once
// 4.02 ORGAO as the years write it: one line per entity and manager. The
// years differ in which managers list an entity.
#include "generators/common/motor/TMotorGerador.h"

#include <QString>

class TModuloGerador;

namespace EscritorORGAO {

// `consulta` gives the rows (EMPRESA, NOME, CODAUDESP, TIPO and the
// manager's CPFRESP) in the file's order, bound to `valores`.
void Gerar(TModuloGerador& dm, const QString& consulta, const TMotorGerador::TValores& valores = {});

} // namespace EscritorORGAO
