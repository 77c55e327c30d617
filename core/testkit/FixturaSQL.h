#pragma once
// Fixtures as SQL files under the source tree: one statement per ";" at a
// line end, "--" lines skipped. A fixture that is a newer year's moved back a
// year is the one line "-- um ano antes: F" (F under the source tree, in the
// newer year's folder), so the rows are written once.
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/TestDatabase.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace FixturaSQL {

// A newer year's rows for the year before it, as the demo's 2025 rows are
// made: every `ano` - 1 and then every `ano` one back (so that nothing moves
// twice), then the two-digit years of numbers ("/26'") alike.
inline QString UmAnoAntes(QString texto, int ano)
{
    for (const int a : {ano - 1, ano})
        texto.replace(QString::number(a), QString::number(a - 1));
    const auto numero = [](int a) { return QStringLiteral("/%1'").arg(a % 100, 2, 10, QLatin1Char('0')); };
    for (const int a : {ano - 1, ano})
        texto.replace(numero(a), numero(a - 1));
    return texto;
}

// The text of the fixture `caminho` (under the source tree); a fixture of
// the one line "-- um ano antes: F" is F's text moved back from F's year
// (its folder "/<year>/").
inline QString Texto(const QString& caminho)
{
    QFile f(GoldenFile::SourcePath(caminho));
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << f.fileName().toStdString();
        return {};
    }
    const QString texto = QString::fromUtf8(f.readAll());
    static const QLatin1String marca("-- um ano antes: ");
    if (!texto.startsWith(marca))
        return texto;
    const QString origem = texto.mid(marca.size()).trimmed();
    static const QRegularExpression pasta(QStringLiteral("/(\\d{4})/"));
    const QRegularExpressionMatch ano = pasta.match(origem);
    if (origem.contains(QLatin1Char('\n')) || !ano.hasMatch()) {
        ADD_FAILURE() << caminho.toStdString() << ": \"" << marca.data() << "\" names one file in a year's folder";
        return {};
    }
    return UmAnoAntes(Texto(origem), ano.captured(1).toInt());
}

// The statements of `relativo` in `pasta` (under the source tree, ending in
// "/"); a line "-- inclui: F.sql" brings the statements of F (also in
// `pasta`) in at that place.
inline QStringList Comandos(const QString& pasta, const QString& relativo)
{
    QStringList comandos;
    QString atual;
    for (const QString& linha : Texto(pasta + relativo).split(QLatin1Char('\n'))) {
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
