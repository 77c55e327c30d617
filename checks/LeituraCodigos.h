#pragma once
// How the rule checks read a code: as handed in, as the suite reads whole
// numbers: blanks before the digits are taken, a blank after them (or a
// text of blanks) raises the platform's conversion error, as a letter does.
// Where a rule trims first it says so with Apara.
#include <QString>

namespace LeituraCodigos {

// Nothing left once the characters at or below the blank are taken off
// both ends (an empty text is blank too).
bool EmBranco(const QString& s);
// The text without the characters at or below the blank at both ends.
QString Apara(const QString& s);
// The text as a signed 32-bit (Valor) or 64-bit (Valor64) whole number;
// EConvertError otherwise.
int Valor(const QString& s);
qint64 Valor64(const QString& s);

} // namespace LeituraCodigos
