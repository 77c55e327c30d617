#pragma once
// 4.06 CONSID: the user's considerations on the program inclusions.
class TModuloGerador;

namespace Escritores {
void GeraAIP_CONSID(TModuloGerador& dm);
}
