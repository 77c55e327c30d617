#pragma once
// The demo database of scripts/demo in a test installation, and the files a
// writer left, for the tests that run the writers on the demo.
#include "core/Configuracao.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDScript.h"
#include "platform/testkit/GoldenFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace FixturaDemo {

// Every script of schema/demo, in name order, on the installation's year database.
inline void Carrega(TestInstalacao& inst)
{
    TFDConnection c;
    Configura_Conexao_Suite(c, inst.CaminhoBase(inst.Ano()));
    TFDScript script(c);
    const QDir demo(GoldenFile::SourcePath(QStringLiteral("schema/demo")));
    for (const QString& arquivo : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        script.ExecuteFile(demo.filePath(arquivo));
}

// The court file `nome` (without ".CSV") of the folder, empty when there is none.
inline QByteArray Arquivo(const QString& pasta, const char* nome)
{
    QFile f(pasta + QString::fromLatin1(nome) + QStringLiteral(".CSV"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace FixturaDemo
