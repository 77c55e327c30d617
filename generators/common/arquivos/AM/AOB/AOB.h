#pragma once
// 5.25 AOB: no write-off by an accounting entry, so none annulled either; the
// file is always the empty-file record.
class QString;
class TModuloGerador;

namespace Escritores {
void GeraAM_AOB(TModuloGerador& dm);
}
