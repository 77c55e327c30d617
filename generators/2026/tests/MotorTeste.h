#pragma once
// The setting of a test of the 2026 engine's run: a client record of 2026,
// the messages scripted, a fixed clock, the screen recorder and the engine
// on it, and the window's choices as the window fills them.
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/modulo/MunicipiosTCE.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace MotorTeste_ {

struct MotorTeste : ::testing::Test {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGERA2026> dm;

    // The client record and `linhas`, then the engine as the window shows it.
    void Cria(const QStringList& linhas = {})
    {
        QStringList c{QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER, EST, HABITANTES) "
                                     "VALUES (1, 'MUNICÍPIO DE ABADIA DOS DOURADOS', '2026', 'MG', 12000)")};
        c << linhas;
        inst.Executa(inst.Ano(), c);
        dm = std::make_unique<TdmGERA2026>();
        dm->tela = g.tela();
        dm->iniciaForm();
    }
    // The types, municipalities, months 01 to 05, LRF options and the output
    // folder, with the entity's court code and organ type.
    void Escolhas()
    {
        for (const TTipoGeracaoAno& tipo : Perfil2026().tipos)
            g.comboTIPO.inserirItem(tipo.nome);
        g.comboMUN.itens = MunicipiosTCE();
        for (const char* m : {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO", "04 - ABRIL", "05 - MAIO"})
            g.comboMES.inserirItem(QString::fromUtf8(m));
        g.comboLRF.inserirItem(QStringLiteral("1 - SEMESTRAL"));
        g.comboLRF.inserirItem(QStringLiteral("2 - NÃO SEMESTRAL"));
        g.edPasta.valor = saida.path();
        dm->CodigoSicom = QStringLiteral("02");
        dm->tipoOrgao = QStringLiteral("02");
    }
    // The audit switch of the run's connection ("S" on, "N" off).
    QString sessaoLog()
    {
        return DM->Conexao
            .ExecSQLScalar(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG') FROM RDB$DATABASE"))
            .toString();
    }
    QStringList mensagens() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
};

} // namespace MotorTeste_
