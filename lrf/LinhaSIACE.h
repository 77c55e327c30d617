#pragma once
// The line format of the SIACE/LRF files: fields by the court-file formatter
// without its separator, joined by ";", an empty field written as one blank.
#include "platform/decimal/Decimal.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace LinhaSIACE {

// Text cut to the width, accents removed, trailing blanks removed.
QString Texto(const QString& valor, int largura);
// An amount in cents as 16 digits without sign; null and zero give sixteen "0".
QString Valor(const std::optional<Decimal>& valor);
// The fields joined by ";" (and a final ";" when asked), one blank between
// two ";" that follow each other.
QString Junta(const QStringList& campos, bool pontoFinal);

} // namespace LinhaSIACE
