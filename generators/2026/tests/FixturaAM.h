#pragma once
// The fixtures of the writers' tests: SQL files under
// generators/2026/tests/fixtures/<package> (AM unless named), one statement
// per ";" at a line end, "--" lines skipped, all run in one transaction.
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/TestDatabase.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace FixturaAM {

// The statements of a fixture file; a line "-- inclui: F.sql" brings the
// statements of F (beside it in the package's folder) in at that place.
inline QStringList Comandos(const QString& pacote, const QString& relativo)
{
    QFile f(GoldenFile::SourcePath(QStringLiteral("generators/2026/tests/fixtures/") + pacote + QLatin1Char('/')
                                   + relativo));
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << f.fileName().toStdString();
        return {};
    }
    QStringList comandos;
    QString atual;
    for (const QString& linha : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString l = linha.trimmed();
        if (l.startsWith(QLatin1String("-- inclui: "))) {
            comandos << Comandos(pacote, l.mid(11).trimmed());
            continue;
        }
        if (l.isEmpty() || l.startsWith(QLatin1String("--")))
            continue;
        atual += linha + QLatin1Char('\n');
        if (l.endsWith(QLatin1Char(';'))) {
            atual = atual.trimmed();
            atual.chop(1);
            comandos << atual;
            atual.clear();
        }
    }
    return comandos;
}

// `ano` empty: the installation's year.
inline void Carrega(TestInstalacao& inst, const QString& relativo, const QString& ano = QString(),
                    const QString& pacote = QStringLiteral("AM"))
{
    const QStringList comandos = Comandos(pacote, relativo);
    TFDConnection c;
    c.Params().SetDatabase(inst.CaminhoBase(ano.isEmpty() ? inst.Ano() : ano));
    c.Params().SetUserName(TestDatabase::TestUser());
    c.StartTransaction();
    for (const QString& sql : comandos) {
        try {
            c.ExecSQL(sql);
        } catch (...) {
            ADD_FAILURE() << relativo.toStdString() << ": " << sql.toStdString();
            throw;
        }
    }
    c.Commit();
}

} // namespace FixturaAM
