#pragma once
// The FUNDEB totals annex VIII leaves for the next exercise's module, in the
// logged user's settings rows.
#include "platform/decimal/Decimal.h"

#include <QString>

// Stores `valor` under GAVROPARAM.ini / ANEXO8 / `chave` for the user number
// `usuario`, in the suite's fixed form whatever the locale (decimal comma,
// no thousands separator, two decimals). A user number that is not a number
// has no row of its own and stores nothing; a failed store is told to the
// user, since the next exercise would read 0. False when nothing was stored.
bool gravaAnexoVIII(const QString& usuario, const QString& chave, const Decimal& valor);
