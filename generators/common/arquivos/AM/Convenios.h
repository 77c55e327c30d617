#pragma once
// What the two agreement files (CONV, received; CONGE, granted) read alike:
// the run's period and the rule by which an agreement or an amendment is due
// in it.
#include "platform/base/Exception.h"
#include "platform/text/Regional.h"

#include <QDate>
#include <QString>

namespace Convenios {

// The run's period bounds, "dd.mm.yyyy".
inline QDate Data(const QString& texto)
{
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        throw EConvertError(Regional::InvalidDateText(texto));
    return d;
}

// Dated (`coluna`) in the period and not sent yet, or sent in the period;
// binds :INI and :FIM.
inline QString Devido(const QString& alias, const QString& coluna)
{
    const QString a = alias + QLatin1Char('.');
    return QStringLiteral(" ((") + a + coluna + QStringLiteral(" >= :INI AND ") + a + coluna
           + QStringLiteral(" <= :FIM AND ") + a + QStringLiteral("DTENVIO_TCE IS NULL) OR (") + a
           + QStringLiteral("DTENVIO_TCE >= :INI AND ") + a + QStringLiteral("DTENVIO_TCE <= :FIM)) ");
}

// A field the court requires that is empty or blank.
inline bool Falta(const QString& valor)
{
    return valor.trimmed().isEmpty();
}

} // namespace Convenios
