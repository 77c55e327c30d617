#include "generators/2026/TdmGERA2026.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"

#include <gtest/gtest.h>

namespace ForaPadraoTest_ {

// A code is out of the pattern when it does not match the mask or holds
// fewer digits than the mask has places; a blank or missing code always is.
TEST(ForaPadrao, MaskAndDigitCount)
{
    TestInstalacao inst;
    struct Caso {
        const char* codigo; // nullptr: NULL
        const char* mascara;
        int digitos;
        bool fora;
    };
    const Caso casos[] = {
        {"000012/26", "______/__", 8, false},
        {"000012/2026", "______/__", 8, true},  // eleven characters
        {"00001A/26", "______/__", 8, true},    // the shape fits, a digit is missing
        {"12/26", "____/__", 6, true},
        {"0012/26", "____/__", 6, false},
        {"01.122.0001.2001.0000", "__.___.____.____.____", 17, false},
        {"1.122.0001.2001.0000", "__.___.____.____.____", 17, true},
        {"", "____/__", 6, true},
        {nullptr, "____/__", 6, true},
    };
    for (const Caso& c : casos) {
        const QString sql = QStringLiteral("SELECT CASE WHEN ")
                            + TdmGERA2026::SQL_Fora_Padrao(QStringLiteral("CAST(:C AS VARCHAR(30))"),
                                                           QString::fromLatin1(c.mascara), c.digitos)
                            + QStringLiteral(" THEN 1 ELSE 0 END FROM RDB$DATABASE");
        const Variant v = c.codigo ? Variant(QString::fromLatin1(c.codigo)) : Variant();
        const Variant r = DM->Conexao.ExecSQLScalar(sql, {v});
        EXPECT_EQ(r.toInt64() == 1, c.fora) << (c.codigo ? c.codigo : "NULL") << " " << c.mascara;
    }
}

// The digit count alone: an application group needs three digits.
TEST(ForaPadrao, DigitCountOnly)
{
    TestInstalacao inst;
    const std::pair<const char*, bool> casos[] = {{"18", true}, {"018", false}, {"1a8", true}, {"", true}};
    for (const auto& [codigo, fora] : casos) {
        const Variant r = DM->Conexao.ExecSQLScalar(
            QStringLiteral("SELECT CASE WHEN ") + TdmGERA2026::SQL_Poucos_Digitos(QStringLiteral("'%1'").arg(codigo), 3)
            + QStringLiteral(" THEN 1 ELSE 0 END FROM RDB$DATABASE"));
        EXPECT_EQ(r.toInt64() == 1, fora) << codigo;
    }
}

} // namespace ForaPadraoTest_
