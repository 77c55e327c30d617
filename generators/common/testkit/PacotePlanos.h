#pragma once
// A year's monthly package run as "&Iniciar Geração" runs it on the year's
// fixtures' base month (May, fixtures/AM/base.sql, and the rows of a case
// that reaches a writer's branches), every file ticked and the phase meter
// set, then each query its writers opened planned by the engine
// (PlanosConsultas).
#include "generators/common/motor/TMedidorFases.h"
#include "generators/common/perfil/TPerfilAno.h"
#include "generators/common/testkit/PlanosConsultas.h"
#include "generators/common/testkit/TAnoTeste.h"
#include "generators/common/tests/EscolhasDemo.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/testkit/FixturaSQL.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <vector>

template <class TDm>
struct TPacotePlanos : ::testing::Test {
    explicit TPacotePlanos(const TAnoTeste& a) : ano(a), inst{a.ano, false}, relogio{a.agora} {}

    const TAnoTeste& ano;
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio;
    TelaGravador g;
    QTemporaryDir saida;
    TMedidorFases medidor;
    std::unique_ptr<TDm> dm;

    // base.sql, then each case's rows (fixtures/AM/<caso>), and the session.
    void Carrega(std::initializer_list<const char*> casos = {})
    {
        const QString pasta = ano.pasta + QStringLiteral("fixtures/AM/");
        FixturaSQL::Carrega(inst, pasta, QStringLiteral("base.sql"));
        for (const char* caso : casos)
            FixturaSQL::Carrega(inst, pasta, QString::fromLatin1(caso));
        inst.CriaDM();
    }

    // The city hall's package of `tipo` in May through `confirma` (the
    // year's confirmar), then its writers' queries planned; `aceitas` the
    // scans the year lets pass.
    template <class TConfirma>
    void Confere(const TPerfilAno& perfil, int tipo, TConfirma confirma,
                 const std::vector<PlanosConsultas::TAceita>& aceitas = {})
    {
        dm = std::make_unique<TDm>();
        dm->medidor = &medidor;
        dm->ModoDesenvolvedor = true;
        EscolhasDemo::DeMaio(g, *dm, perfil, tipo, saida.path());
        ASSERT_TRUE(EscolhasDemo::Prefeitura(*dm, perfil));
        const bool correu = confirma(*dm);
        QStringList mensagens;
        for (const ScriptedDialogService::Call& c : dialogos.Calls())
            mensagens << c.text;
        EXPECT_TRUE(correu) << mensagens.join(QLatin1Char('\n')).toStdString();
        PlanosConsultas::Confere(medidor, inst.CaminhoBase(inst.Ano()), aceitas);
    }
};
