#pragma once
// The fixtures of the 2026 writers' tests: SQL files under
// generators/2026/tests/fixtures/<package> (AM unless named), read as
// FixturaSQL reads every year's.
#include "core/testkit/FixturaSQL.h"

#include <QString>
#include <QStringList>

namespace FixturaAM {

inline const QString kFixturas = QStringLiteral("generators/2026/tests/fixtures/");

inline QStringList Comandos(const QString& pacote, const QString& relativo)
{
    return FixturaSQL::Comandos(kFixturas + pacote + QLatin1Char('/'), relativo);
}

// `ano` empty: the installation's year.
inline void Carrega(TestInstalacao& inst, const QString& relativo, const QString& ano = QString(),
                    const QString& pacote = QStringLiteral("AM"))
{
    FixturaSQL::Carrega(inst, kFixturas + pacote + QLatin1Char('/'), relativo, ano);
}

} // namespace FixturaAM
