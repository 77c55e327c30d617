#pragma once
// 4.01 IDE of the program inclusions: only the city hall sends them; any other
// entity's file stays empty.
class TModuloGerador;

namespace Escritores {
void GeraAIP_IDE(TModuloGerador& dm);
}
