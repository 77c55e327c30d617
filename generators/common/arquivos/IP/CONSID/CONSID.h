#pragma once
// 4.14 CONSID: the user's considerations on the planning files of the year.
class TModuloGerador;

namespace Escritores {
void GeraIP_CONSID(TModuloGerador& dm);
}
