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
