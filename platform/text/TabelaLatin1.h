#pragma once
// Court files are ISO-8859-1, the database is WIN1252. The 27 characters that
// WIN1252 has and ISO-8859-1 lacks are written as one plain ISO-8859-1
// character each, so the widths the field formatter applied still hold.
// Anything else beyond ISO-8859-1 raises EEncodingError: nothing is dropped
// or turned into "?".
#include <QByteArray>
#include <QStringView>
#include <optional>

namespace TabelaLatin1 {

// The plain character written for `c` when `c` is one of the 27; 0 otherwise.
char Substituto(char16_t c);

// `texto` in ISO-8859-1 with the 27 replaced; raises EEncodingError naming
// the first character that is neither ISO-8859-1 nor one of the 27.
QByteArray Codifica(QStringView texto);
// The same without raising: nullopt and the index of the first bad character.
std::optional<QByteArray> TentaCodificar(QStringView texto, qsizetype* indiceRuim = nullptr);

} // namespace TabelaLatin1
