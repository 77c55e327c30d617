#pragma once
// 5.07 RPSD: the exercise's payments of earlier years' commitments carried
// over without cash availability from the education and health sources.
class TModuloGerador;

namespace Escritores {
void GeraDCASP_RPSD(TModuloGerador& dm);
}
