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

// `ano` empty: the installation's year.
inline void Carrega(TestInstalacao& inst, const QString& relativo, const QString& ano = QString(),
                    const QString& pacote = QStringLiteral("AM"))
{
    QFile f(GoldenFile::SourcePath(QStringLiteral("generators/2026/tests/fixtures/") + pacote + QLatin1Char('/')
                                   + relativo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    QStringList comandos;
    QString atual;
    for (const QString& linha : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString l = linha.trimmed();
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
