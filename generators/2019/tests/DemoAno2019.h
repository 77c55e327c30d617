#pragma once
// The demo's exercise 2019 as scripts/demo --ano 2019 makes it (the 2020
// demo's rows a year earlier, then those of schema/demo/2019), and the
// year's clock and module for a run of its May.
#include "generators/2019/tests/Ano2019.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace DemoAno2019 {

struct Maio : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2019"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{Ano2019::kAno.agora};
    TelaGravador g;
    QTemporaryDir saida;

    void SetUp() override
    {
        FixturaDemo::CarregaDoAnoUmAnoAntes(inst, QStringLiteral("2019"));
        inst.CriaDM();
    }
};

} // namespace DemoAno2019
