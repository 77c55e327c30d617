#pragma once
// The demo's exercise 2024 as scripts/demo --ano 2024 makes it: the rows of
// schema/demo/2024, in name order, on the installation's year database.
#include "core/Configuracao.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDScript.h"
#include "platform/testkit/GoldenFile.h"

#include <QDir>

namespace DemoAno2024 {

inline void Carrega(TestInstalacao& inst)
{
    TFDConnection c;
    Configura_Conexao_Suite(c, inst.CaminhoBase(inst.Ano()));
    TFDScript script(c);
    const QDir demo(GoldenFile::SourcePath(QStringLiteral("schema/demo/2024")));
    for (const QString& arquivo : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        script.ExecuteFile(demo.filePath(arquivo));
}

} // namespace DemoAno2024
