#pragma once
// IDERP of the layouts whose sources have three characters and no CO code:
// the same file in every year that includes this header.
class TModuloGerador;

namespace Escritores {
// In December, the commitments inscribed as payables (10), their sources
// (11) and the cash per source (20); other months "99" only.
void GeraAM_IDERP_Fonte_Tres(TModuloGerador& dm);
}
