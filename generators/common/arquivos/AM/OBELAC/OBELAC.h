#pragma once
// 5.24 OBELAC: the suite keeps no write-off of commitments by an accounting
// entry, so the file is always the empty-file record.
class QString;
class TModuloGerador;

namespace Escritores {
void GeraAM_OBELAC(TModuloGerador& dm);
// The same file under the year's layout title `titulo`.
void GeraAM_OBELAC(TModuloGerador& dm, const QString& titulo);
}
