#pragma once
// 5.24 OBELAC: the suite keeps no write-off of commitments by an accounting
// entry, so the file is always the empty-file record.
class QString;
class TModuloGerador;

namespace Escritores {
void GeraAM_OBELAC(TModuloGerador& dm);
}
