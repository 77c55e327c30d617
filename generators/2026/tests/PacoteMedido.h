#pragma once
// A monthly run as "&Iniciar Geração" starts it on the fixtures' base month
// (and a case's rows), with the phase meter set and every file of the
// package ticked: for the tests that read what the writers opened.
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/FixturaAM.h"
#include "generators/common/modulo/MunicipiosTCE.h"
#include "generators/common/motor/TMedidorFases.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

struct PacoteMedido : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2026"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio;
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGERA2026> dm;
    TMedidorFases medidor;

    explicit PacoteMedido(const QDateTime& agora) : relogio(agora) {}

    // `caso`: a fixture loaded after base.sql (none when empty); `mes` 1 to 12.
    void Preparar(const QString& caso, int mes)
    {
        FixturaAM::Carrega(inst, QStringLiteral("base.sql"));
        if (!caso.isEmpty())
            FixturaAM::Carrega(inst, caso);
        inst.CriaDM();
        dm = std::make_unique<TdmGERA2026>();
        dm->tela = g.tela();
        dm->medidor = &medidor;
        dm->iniciaForm();
        for (const TTipoGeracaoAno& tipo : Perfil2026().tipos)
            g.comboTIPO.inserirItem(tipo.nome);
        g.comboMUN.itens = MunicipiosTCE();
        for (int m = 1; m <= 12; ++m)
            g.comboMES.inserirItem(QStringLiteral("%1 - MÊS").arg(m, 2, 10, QLatin1Char('0')));
        g.edPasta.valor = saida.path();
        dm->CodigoSicom = QStringLiteral("02");
        dm->tipoOrgao = QStringLiteral("02");
        g.comboTIPO.selecionar(TdmGERA2026::tAM);
        g.comboMUN.selecionar(0);
        g.comboMES.selecionar(mes - 1);
        for (const QString& item : Perfil2026().tipos[TdmGERA2026::tAM].itens)
            g.checkTXT.adicionar(item, true);
    }
};
