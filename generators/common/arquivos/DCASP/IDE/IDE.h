#pragma once
// 5.01 IDE of the accounting statements: the entity and the kind of statements.
class TModuloGerador;

namespace Escritores {
void GeraDCASP_IDE(TModuloGerador& dm);
}
