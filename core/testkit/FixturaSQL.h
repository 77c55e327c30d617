#pragma once
// Fixtures as SQL files under the source tree: one statement per ";" at a
// line end, "--" lines skipped.
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/TestDatabase.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace FixturaSQL {

// The statements of `relativo` in `pasta` (under the source tree, ending in
// "/"); a line "-- inclui: F.sql" brings the statements of F (also in
// `pasta`) in at that place.
inline QStringList Comandos(const QString& pasta, const QString& relativo)
{
    QFile f(GoldenFile::SourcePath(pasta + relativo));
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << f.fileName().toStdString();
        return {};
    }
    QStringList comandos;
    QString atual;
    for (const QString& linha : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString l = linha.trimmed();
        if (l.startsWith(QLatin1String("-- inclui: "))) {
            comandos << Comandos(pasta, l.mid(11).trimmed());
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

// The statements of a fixture file on the database of `ano` (empty: the
// installation's year), in one transaction.
inline void Carrega(TestInstalacao& inst, const QString& pasta, const QString& relativo, const QString& ano = QString())
{
    const QStringList comandos = Comandos(pasta, relativo);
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

} // namespace FixturaSQL
