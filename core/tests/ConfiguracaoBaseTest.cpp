#include "core/Configuracao.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace ConfiguracaoBaseTest_ {

// User attachments to the database other than `c`'s own.
qint64 OutrasConexoes(TFDConnection& c)
{
    return c.ExecSQLScalar("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                           "AND MON$SYSTEM_FLAG = 0")
        .toInt64();
}


TEST(TestaBaseDados, OpensTheDatabaseOfThePathCodeAndLeavesNoConnection)
{
    TestInstalacao inst(QStringLiteral("2026"), false);
    inst.CriaBase("2024");
    struct Caso {
        const char* arquivo;
        const char* codigo;
        bool abre;
    };
    const std::vector<Caso> casos = {
        {"KWIM2026.FDB", "D", true},    // "D" is read as "B"
        {"KWIM2026.FDB", "B", true},
        {"KWIM2024.FDB", "DA2", true},  // "BA2"
        {"KWIM2024.FDB", "BA2", true},
        {"KWIM2025.FDB", "DA1", false}, // no such year
        {"KWIM2026.FDB", "DA", false},
        {"KWIM2026.FDB", "DAX", false}, // a conversion error is no exception here
        {"", "D", false},               // the folder is no database
    };
    TFDConnection observador;
    Configura_Conexao_Suite(observador, inst.CaminhoBase("2026"));
    observador.Open();
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.arquivo) + " " + c.codigo);
        EXPECT_EQ(Testa_Base_Dados(c.arquivo, c.codigo), c.abre);
        EXPECT_EQ(OutrasConexoes(observador), 0);
    }
}

// The attachments made to the database since `c` was opened, itself not counted.
qint64 ConexoesDesde(TFDConnection& c, const QString& base)
{
    const qint64 antes = c.ExecSQLScalar("SELECT CURRENT_CONNECTION FROM RDB$DATABASE").toInt64();
    TFDConnection agora;
    Configura_Conexao_Suite(agora, base);
    agora.Open();
    return agora.ExecSQLScalar("SELECT CURRENT_CONNECTION FROM RDB$DATABASE").toInt64() - antes - 1;
}

TEST(TestaBaseDados, ATestBegunAheadAnswersTheFirstTestOfItsFileOnly)
{
    TestInstalacao inst(QStringLiteral("2026"), false);
    const QString base = inst.CaminhoBase("2026");
    struct Caso {
        const char* arquivo;
        const char* codigo;
        bool abre;
    };
    for (const Caso& c : {Caso{"KWIM2026.FDB", "D", true}, Caso{"KWIM2025.FDB", "DA1", false}}) {
        SCOPED_TRACE(std::string(c.arquivo) + " " + c.codigo);
        TFDConnection observador;
        Configura_Conexao_Suite(observador, base);
        observador.Open();
        {
            const TTesteBaseAntecipado antecipado(c.arquivo, c.codigo);
            EXPECT_FALSE(Testa_Base_Dados("KWIM2024.FDB", "DA2")); // another file: tested by itself
            EXPECT_EQ(Testa_Base_Dados(c.arquivo, c.codigo), c.abre);
            EXPECT_EQ(Testa_Base_Dados(c.arquivo, c.codigo), c.abre); // opens the file again
        }
        EXPECT_EQ(OutrasConexoes(observador), 0);
        // This year's file was opened once ahead and once by the second test.
        EXPECT_EQ(ConexoesDesde(observador, base), c.abre ? 2 : 0);
    }
    // One never taken waits for its thread as it goes.
    TFDConnection observador;
    Configura_Conexao_Suite(observador, base);
    observador.Open();
    { const TTesteBaseAntecipado antecipado("KWIM2026.FDB", "B"); }
    EXPECT_EQ(OutrasConexoes(observador), 0);
    EXPECT_EQ(ConexoesDesde(observador, base), 1);
}

TEST(TestaBaseDados, MissingConfigurationIsNoDatabase)
{
    TestInstalacao inst(QStringLiteral("2026"), false);
    QFile::remove(inst.PastaPrograma() + "KWIM.INI");
    EXPECT_FALSE(Testa_Base_Dados("KWIM2026.FDB", "B"));
}

TEST(TestaBaseDados, KwimIniWithoutYearNamesNoYear)
{
    TestInstalacao inst(QStringLiteral("2026"), false);
    inst.DefineChave("Ano", "");
    EXPECT_EQ(Caminho_Base_Ano(), inst.PastaDados() + "ARQ/KWIM.FDB");
    EXPECT_FALSE(Testa_Base_Dados("KWIM.FDB", "B"));
}

} // namespace ConfiguracaoBaseTest_
