// The monthly run of 05/2026 killed at any point (InterrupcaoAM): no lock
// moved without its complete package, no package under the package's name
// with part of the files, the database sound, and a new run completes.
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/Ano2026.h"
#include "generators/common/testkit/InterrupcaoAM.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/testkit/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

namespace InterrupcaoTest_ {

// What the shared kill tests need for this year: how to build an engine, which package type to
// run, how to start the run, and the year's profile. The engine comes from a factory because it
// has to be built anew wherever the tests ask for one.
const InterrupcaoAM::TAno kAno{&Ano2026::kAno, [] { return std::unique_ptr<TModuloGerador>(new TdmGERA2026()); },
                               TdmGERA2026::tAM, [](TModuloGerador& dm) {
                                   // The cast is valid only because the factory above builds a
                                   // TdmGERA2026; change the two together.
                                   return static_cast<TdmGERA2026&>(dm).confirmar(1, true, 0, QString(),
                                                                                  QStringLiteral("PRODUCAO"));
                               },
                               &Perfil2026};

INTERRUPCAO_AM_TESTES(kAno);

// The run's preparation in one transaction: what a kill leaves of it is all
// or nothing, and a statement that fails still leaves the others.
struct PreparacaoDaBase : ::testing::Test {
    // Declared before the engine, so it is destroyed after it.
    TestInstalacao inst;
    std::unique_ptr<TdmGERA2026> dm;

    void SetUp() override
    {
        // The trigger runs inside the inserting transaction and notes its number beside each type,
        // so the distinct TX values count the transactions that added types. Rows rolled back take
        // their notes with them.
        inst.Executa(inst.Ano(),
                     {QStringLiteral("CREATE TABLE T_TRANSACAO (TX BIGINT, DESCR VARCHAR(100))"),
                      QStringLiteral("CREATE TRIGGER T_TRANSACAO_AI FOR DESFORCRC_PADRAO AFTER INSERT AS BEGIN "
                                     "INSERT INTO T_TRANSACAO VALUES (CURRENT_TRANSACTION, NEW.DESCR); END")});
        dm = std::make_unique<TdmGERA2026>();
    }
    qint64 escalar(const QString& sql) { return DM->Conexao.ExecSQLScalar(sql).toInt64(); }
    // Reads through a connection of its own, which sees committed rows only, so a type still
    // pending on the engine's connection would be missing here. A code without a row gives an
    // empty text.
    QStringList tipos()
    {
        QStringList r;
        TFDConnection c;
        c.Params().SetDatabase(inst.CaminhoBase(inst.Ano()));
        c.Params().SetUserName(TestDatabase::TestUser());
        for (int codigo = 1; codigo <= 4; ++codigo)
            r << c.ExecSQLScalar(QStringLiteral("SELECT DESCR FROM DESFORCRC_PADRAO WHERE CODIGO = :C"), {Variant(codigo)})
                     .toString();
        return r;
    }
};

TEST_F(PreparacaoDaBase, CertificateTypesComeInOneTransaction)
{
    dm->Preparar_Base();
    EXPECT_EQ(tipos(), (QStringList{QStringLiteral("CERTIDÃO NEGATIVA DE DÉBITOS TRABALHISTAS (CNDT)"),
                                    QStringLiteral("COMISSÃO DE VALORES MOBILIÁRIOS (CVM)"),
                                    QStringLiteral("CERTIDÃO DE REGULARIDADE DO INSS (INSS)"),
                                    QStringLiteral("CERTIDÃO DE REGULARIDADE DO FGTS (FGTS)")}));
    // Four notes under one number: a commit per type would also give 4 here, but 4 distinct
    // numbers below instead of 1.
    EXPECT_EQ(escalar(QStringLiteral("SELECT COUNT(*) FROM T_TRANSACAO")), 4);
    EXPECT_EQ(escalar(QStringLiteral("SELECT COUNT(DISTINCT TX) FROM T_TRANSACAO")), 1);
    EXPECT_FALSE(DM->Conexao.InTransaction());
}

// A type is known by its mark in any letter case; only the missing ones are
// added, each after the highest code.
TEST_F(PreparacaoDaBase, OnlyTheMissingCertificateTypesAreAdded)
{
    // Codes 1 and 2 are taken and the lower-case "(cvm)" counts as CVM, so CNDT gets 3 and INSS
    // gets 4. These two rows fire the trigger as well, so transactions are not counted in this
    // case.
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO DESFORCRC_PADRAO (CODIGO, DESCR) "
                                             "VALUES (1, 'CVM - Comissão de Valores (cvm)')"),
                              QStringLiteral("INSERT INTO DESFORCRC_PADRAO (CODIGO, DESCR) "
                                             "VALUES (2, 'Regularidade do FGTS (FGTS)')")});
    dm->Preparar_Base();
    EXPECT_EQ(tipos(), (QStringList{QStringLiteral("CVM - Comissão de Valores (cvm)"),
                                    QStringLiteral("Regularidade do FGTS (FGTS)"),
                                    QStringLiteral("CERTIDÃO NEGATIVA DE DÉBITOS TRABALHISTAS (CNDT)"),
                                    QStringLiteral("CERTIDÃO DE REGULARIDADE DO INSS (INSS)")}));
    // tipos() stops at code 4; a duplicate added as code 5 would show only in this count.
    EXPECT_EQ(escalar(QStringLiteral("SELECT COUNT(*) FROM DESFORCRC_PADRAO")), 4);
}

TEST_F(PreparacaoDaBase, AFailingStatementLeavesTheOthers)
{
    // The division by zero fails the CVM insert alone, as the other descriptions lack the mark.
    inst.Executa(inst.Ano(), {QStringLiteral("CREATE TRIGGER T_CVM_BI FOR DESFORCRC_PADRAO BEFORE INSERT AS BEGIN "
                                             "IF (NEW.DESCR CONTAINING '(CVM)') THEN NEW.CODIGO = 1 / 0; END")});
    EXPECT_NO_THROW(dm->Preparar_Base());
    // The failed type uses up no code: INSS moves to 2, FGTS to 3, and code 4 stays empty.
    EXPECT_EQ(tipos(), (QStringList{QStringLiteral("CERTIDÃO NEGATIVA DE DÉBITOS TRABALHISTAS (CNDT)"),
                                    QStringLiteral("CERTIDÃO DE REGULARIDADE DO INSS (INSS)"),
                                    QStringLiteral("CERTIDÃO DE REGULARIDADE DO FGTS (FGTS)"), QString()}));
    // Still one transaction: the failure neither split the preparation nor undid the types around
    // it.
    EXPECT_EQ(escalar(QStringLiteral("SELECT COUNT(DISTINCT TX) FROM T_TRANSACAO")), 1);
    EXPECT_FALSE(DM->Conexao.InTransaction());
}

} // namespace InterrupcaoTest_
