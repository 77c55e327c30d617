#pragma once
// The demo's exercise 2021 as scripts/demo --ano 2021 makes it: the rows of
// schema/demo/2021, in name order, on the installation's year database, and
// the demo's settings; and a writer run on its May.
#include "generators/2021/tests/Ano2021.h"
#include "generators/common/testkit/ConciliacaoAM.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDScript.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace DemoAno2021 {

inline void Carrega(TestInstalacao& inst)
{
    FixturaDemo::CarregaDoAno(inst, QStringLiteral("2021"));
}

// The 2021 layouts: no CONCIBANC; the cash's withdrawal goes out of the bank
// as a transfer (kind 06) to the cash's account, which CTB does not send;
// REC 11 has four document fields after the source; the cash's reversal is
// a movement of kind 10; no CO code anywhere.
inline const ConciliacaoAM::TLayout kLayout = {.ctb22CO = -1, .ctb22Valor = 7, .caixa13CO = -1, .caixa13Valor = 6, .rec11CO = -1, .rec11Valor = 7,
                                           .concibancTodas = false, .recMenosArc = false, .comConcibanc = false,
                                           .caixaPorTransferencia = true, .ops11Valor = 11, .ops11Credor = 13, .aop12 = false, .consor20Valor = 4};

// The lines of a file, without their CR LF.
using ExecucaoAno::Linhas;

// The demo loaded, the suite's module created, the year's clock: a file of
// May written by its writer alone, as the golden tests run it.
struct Maio : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2021"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{Ano2021::kAno.agora};
    TelaGravador g;
    QTemporaryDir saida;

    void SetUp() override
    {
        Carrega(inst);
        inst.CriaDM();
    }
    // The file of `arquivo` and the log rows; both empty when the year has
    // no writer of it.
    std::pair<QByteArray, QByteArray> Escreve(const char* arquivo) { return Escreve(TCasoMes{"AM", arquivo, "demo", "05"}); }
    // The same for a case of any package and month, with the window's kind of
    // statements when the case gives one.
    std::pair<QByteArray, QByteArray> Escreve(const TCasoMes& c)
    {
        const std::unique_ptr<TModuloTeste> m =
            Ano2021::Cria(g, c, QStringLiteral("2021"), saida.path() + QLatin1Char('/'));
        if (!m)
            return {};
        if (auto* dm = dynamic_cast<TModuloGerador*>(&m->Motor()); dm && c.tipoDCASP)
            dm->tipoDCASP = QString::fromLatin1(c.tipoDCASP);
        if (!m->Escreve(c))
            return {};
        QFile f(m->Motor().PathCSV + QLatin1String(c.arquivo) + QStringLiteral(".CSV"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return {f.readAll(), ExecucaoAno::Texto_Log(m->Motor())};
    }
};

} // namespace DemoAno2021
