#pragma once
// The records a layout keeps for the entity of code 0: its placeholder
// selection returns the entities of code 0 a database holds, and each of
// their records has every value empty (amounts zero), each empty value an
// error of its caption.
#include "generators/common/modulo/TModuloGerador.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace EntidadeZero {

// The placeholder selection into `cds`: the entities of code 0.
void Abrir(TModuloGerador& dm, TClientDataSet& cds);
// One record of empty values, `linha` already formatted: each caption
// logged "NÃO INFORMADO.", then the line, counted in Contador.
void Registro(TModuloGerador& dm, const QString& linha, std::initializer_list<const char*> legendas);
// The file of such records: a record `principal` for each entity of code 0
// and after it each of `filhos` once for each such entity again, then "99;"
// when none was written; the file opens and closes here.
void Gravar(TModuloGerador& dm, const std::function<void(TModuloGerador&)>& principal,
            const std::vector<std::function<void(TModuloGerador&)>>& filhos);

} // namespace EntidadeZero
