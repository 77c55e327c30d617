#include "generators/common/motor/TLeituraConsistente.h"

#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"

#include <gtest/gtest.h>

namespace LeituraConsistenteTest_ {

qint64 entidades(TFDConnection& c)
{
    return c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA")).toInt64();
}

TEST(LeituraConsistente, OneViewWhileOthersPostAndOwnWritesStored)
{
    TestInstalacao inst;
    TFDConnection& run = DM->Conexao;
    {
        TLeituraConsistente leitura(run);
        ASSERT_TRUE(leitura.Propria());
        EXPECT_EQ(entidades(run), 0);
        // Another user posts while the package is being written.
        inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (7, 'OUTRA')")});
        EXPECT_EQ(entidades(run), 0);
        // A repair of the run is stored at once and the view stays.
        run.ExecSQL(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (8, 'DA EXECUCAO')"));
        leitura.Gravar();
        EXPECT_EQ(entidades(run), 1);
        TFDConnection outro;
        Configura_Conexao_Suite(outro, inst.CaminhoBase(inst.Ano()));
        EXPECT_EQ(entidades(outro), 2); // the other user's row and the repair
    }
    EXPECT_FALSE(run.InTransaction());
    EXPECT_EQ(entidades(run), 2);
}

TEST(LeituraConsistente, AnOpenTransactionOfTheCallerIsLeftAlone)
{
    TestInstalacao inst;
    TFDConnection& run = DM->Conexao;
    run.StartTransaction();
    {
        TLeituraConsistente leitura(run);
        EXPECT_FALSE(leitura.Propria());
    }
    EXPECT_TRUE(run.InTransaction());
    run.Rollback();
}

} // namespace LeituraConsistenteTest_
