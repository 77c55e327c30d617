#pragma once
// Government function (two digits) and subfunction (three digits) codes
// accepted per state and exercise. The code is reduced to its digits first:
// "12.2" is 122, "3a1" is 31, a code without digits is refused; leading zeros
// play no part. Only a digit text beyond the 32-bit range, or a year that is
// no number, raises EConvertError.
#include "checks/ContextoRegras.h"

#include <QString>

namespace RegrasFuncao {

// UtilizaPlanoPadrao: the client base uses the standard chart of accounts.
bool VALIDA_FUNCAO(const TContextoRegras& Ctx, const QString& X, bool UtilizaPlanoPadrao);
// ANO: the exercise to apply; empty means the client base's.
bool VALIDA_SUBFUNCAO(const TContextoRegras& Ctx, const QString& X, const QString& ANO, bool UtilizaPlanoPadrao);

} // namespace RegrasFuncao
