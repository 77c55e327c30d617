#include "generators/2026/TdmGERA2026.h"

#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "log/TLogDB.h"
#include "platform/db/TFDConnection.h"

#include <gtest/gtest.h>

namespace ReparoTest_ {

// A table that stands for one of the suite's audited tables: its trigger
// records whether the session's audit log was on when a row was written.
struct Reparo : ::testing::Test {
    TestInstalacao inst;
    TdmGERA2026 dm;

    void SetUp() override
    {
        inst.Executa(inst.Ano(),
                     {QStringLiteral("CREATE TABLE REPARADA (ID INTEGER NOT NULL PRIMARY KEY, V VARCHAR(10), "
                                     "AUDITADA VARCHAR(1))"),
                      QStringLiteral("CREATE TRIGGER REPARADA_AUD FOR REPARADA BEFORE INSERT OR UPDATE AS BEGIN "
                                     "NEW.AUDITADA = COALESCE(RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG'), 'S'); "
                                     "END"),
                      QStringLiteral("INSERT INTO REPARADA (ID, V) VALUES (1, 'A')")});
    }
    QString valor(TFDConnection& c, int id)
    {
        return c.ExecSQLScalar(QStringLiteral("SELECT V || '/' || AUDITADA FROM REPARADA WHERE ID = :ID"),
                               {Variant(qint64(id))})
            .toString();
    }
    QString sessaoLog()
    {
        return DM->Conexao
            .ExecSQLScalar(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG') FROM RDB$DATABASE"))
            .toString();
    }
    static std::vector<std::pair<QString, TMotorGerador::TValores>> comandos(bool falha)
    {
        std::vector<std::pair<QString, TMotorGerador::TValores>> c = {
            {QStringLiteral("UPDATE REPARADA SET V = :V WHERE ID = 1"), {{QStringLiteral("V"), Variant(QStringLiteral("B"))}}},
            {QStringLiteral("INSERT INTO REPARADA (ID, V) VALUES (2, 'C')"), {}},
        };
        if (falha)
            c.push_back({QStringLiteral("INSERT INTO REPARADA (ID, V) VALUES (2, 'D')"), {}}); // duplicate key
        return c;
    }
};

// Outside a run: stored at once, audited, and the audit switch left as it was.
TEST_F(Reparo, StoredAndAuditedWithTheRunsSwitchRestored)
{
    NewLogDB(&DM->Conexao)->logDesligado(); // as a run leaves it
    dm.Executar_Reparo(comandos(false));
    EXPECT_FALSE(DM->Conexao.InTransaction());
    TFDConnection outro;
    Configura_Conexao_Suite(outro, inst.CaminhoBase(inst.Ano()));
    EXPECT_EQ(valor(outro, 1), QStringLiteral("B/S"));
    EXPECT_EQ(valor(outro, 2), QStringLiteral("C/S"));
    EXPECT_EQ(sessaoLog(), QStringLiteral("N"));
}

// A failing statement undoes the whole repair and reaches the caller; inside
// the caller's transaction only the repair is undone.
TEST_F(Reparo, AllOrNothing)
{
    EXPECT_ANY_THROW(dm.Executar_Reparo(comandos(true)));
    EXPECT_FALSE(DM->Conexao.InTransaction());
    EXPECT_EQ(valor(DM->Conexao, 1), QStringLiteral("A/S"));
    EXPECT_TRUE(valor(DM->Conexao, 2).isEmpty());

    DM->Conexao.StartTransaction();
    DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO REPARADA (ID, V) VALUES (5, 'E')"));
    EXPECT_ANY_THROW(dm.Executar_Reparo(comandos(true)));
    ASSERT_TRUE(DM->Conexao.InTransaction());
    EXPECT_EQ(valor(DM->Conexao, 1), QStringLiteral("A/S"));
    EXPECT_TRUE(valor(DM->Conexao, 2).isEmpty());
    EXPECT_EQ(valor(DM->Conexao, 5), QStringLiteral("E/S"));
    dm.Executar_Reparo(comandos(false));
    EXPECT_EQ(valor(DM->Conexao, 2), QStringLiteral("C/S"));
    DM->Conexao.Commit();
}

} // namespace ReparoTest_
