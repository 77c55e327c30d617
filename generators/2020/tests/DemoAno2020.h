#pragma once
// The demo's exercise 2020 as scripts/demo --ano 2020 makes it (the 2021
// monthly package's rows a year earlier, then those of schema/demo/2020),
// and the year's clock and module for a run of its May.
#include "generators/2020/tests/Ano2020.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace DemoAno2020 {

struct Maio : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2020"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{Ano2020::kAno.agora};
    TelaGravador g;
    QTemporaryDir saida;

    void SetUp() override
    {
        FixturaDemo::Carrega2020(inst);
        inst.CriaDM();
    }
};

} // namespace DemoAno2020
