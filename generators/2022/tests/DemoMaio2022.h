#pragma once
// The demo's exercise 2022 as scripts/demo --ano 2022 makes it: the rows of
// schema/demo/2022, in name order, on the installation's year database, the
// demo's settings, the clock of the year's golden files and a folder for the
// files a test writes.
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDScript.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace DemoMaio2022 {

struct Demo : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2022"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{Ano2022::kAno.agora};
    TelaGravador g;
    QTemporaryDir saida;

    void SetUp() override
    {
        FixturaDemo::IniDemo(inst);
        TFDConnection c;
        Configura_Conexao_Suite(c, inst.CaminhoBase(inst.Ano()));
        TFDScript script(c);
        const QDir doAno(GoldenFile::SourcePath(QStringLiteral("schema/demo/2022")));
        for (const QString& arquivo : doAno.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
            script.ExecuteFile(doAno.filePath(arquivo));
        inst.CriaDM();
    }
};

} // namespace DemoMaio2022
