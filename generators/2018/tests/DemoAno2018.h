#pragma once
// The demo's exercise 2018 as scripts/demo --ano 2018 makes it (the 2019
// demo's rows a year earlier, then those of schema/demo/2018), and the
// year's clock and module for a run of its May.
#include "generators/2018/tests/Ano2018.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace DemoAno2018 {

struct Maio : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2018"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{Ano2018::kAno.agora};
    TelaGravador g;
    QTemporaryDir saida;

    void SetUp() override
    {
        FixturaDemo::CarregaDoAnoUmAnoAntes(inst, QStringLiteral("2018"));
        inst.CriaDM();
    }
};

} // namespace DemoAno2018
