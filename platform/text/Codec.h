#pragma once
// Single-byte code pages of the suite's edges: the database attachment
// (WIN1252) and the court files (ISO-8859-1). Encoding never drops or
// replaces a character silently: a character the code page cannot hold
// raises EEncodingError naming it.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace Codec {

// Decodes CP1252. The five byte values CP1252 leaves undefined (81 8D 8F 90 9D)
// come back as the C1 control of the same number, so every byte reads back.
QString fromCp1252(QByteArrayView bytes);
QString fromCp1252(const char* data, qsizetype size);
// Appends the decoding to `out` (the fast path of the database layer).
void appendCp1252(QString& out, const char* data, qsizetype size);
// Whether `text` is the decoding of these bytes, without decoding them.
bool isCp1252Of(QStringView text, const char* data, qsizetype size);

// Encodes CP1252; raises EEncodingError for a character outside it.
QByteArray toCp1252(QStringView text);
// The same without raising: nullopt, with the index of the first bad character.
std::optional<QByteArray> tryToCp1252(QStringView text, qsizetype* badIndex = nullptr);

QString fromLatin1(QByteArrayView bytes);
// Encodes ISO-8859-1 (through iconv); raises EEncodingError for "€", "–" and
// any other character above U+00FF.
QByteArray toLatin1(QStringView text);
std::optional<QByteArray> tryToLatin1(QStringView text, qsizetype* badIndex = nullptr);

bool isValidUtf8(QByteArrayView bytes);
// A text file: UTF-8 when it begins with UTF-8's byte-order mark (dropped) or
// is valid UTF-8, otherwise CP1252. A file that begins with the mark and is
// not UTF-8 after it raises EEncodingError.
QString decodeTextFile(QByteArrayView bytes);

// Generic conversion through iconv between two named character sets.
// Raises EEncodingError when the input cannot be represented.
QByteArray convert(QByteArrayView input, const char* fromCharset, const char* toCharset);

// The message for a character that `charsetName` cannot hold.
QString unmappableMessage(QStringView text, qsizetype index, const QString& charsetName);

} // namespace Codec
