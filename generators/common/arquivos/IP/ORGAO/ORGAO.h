#pragma once
// 4.02 ORGAO: every entity of the municipality with the manager in office in
// the exercise.
class TModuloGerador;

namespace Escritores {
void GeraIP_ORGAO(TModuloGerador& dm);
}
