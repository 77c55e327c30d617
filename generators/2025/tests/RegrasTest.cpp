// The court's tables of 2025 behind the helpers every writer uses: the body
// type, the CO codes of a funding source, the funding-source expression and
// the required-source rules.
#include "generators/2025/TdmGERA2025.h"

#include "core/testkit/TestInstalacao.h"

#include <gtest/gtest.h>

namespace RegrasTest_ {

TEST(Regras2025, BodyTypeOfAnEntityType)
{
    const std::pair<int, const char*> casos[] = {{1, "02"}, {2, "01"}, {3, "02"}, {4, "04"}, {5, "03"}, {6, "04"},
                                                 {7, "08"}, {8, "05"}, {9, "09"}, {11, "51"}, {10, "08"}, {0, "08"}};
    for (const auto& [tipo, codigo] : casos)
        EXPECT_EQ(TdmGERA2025::PegaTipoOrgao(tipo), QLatin1String(codigo)) << tipo;
}

// The CO code a source may carry: a short source's key is found inside an
// entry, only the CO's digits count, and no row gives "0000".
TEST(Regras2025, COCodeOfAFundingSource)
{
    TestInstalacao inst;
    TdmGERA2025 dm;
    const char* const casos[][3] = {
        {"1500000", "1001", "1001"}, {"1500000", "3110", "0000"}, {"1706000", "0000", "0000"},
        {"1706000", "3110", "3110"}, {"15000", "1001", "1001"},   {"1500000", "1.001", "1001"},
        {"", "12", "12"},            {"2665000", "3220", "3220"}, {"1710000", "3110", "0000"},
        {"1801000", "2121", "2121"}, {"1759005", "0", "0000"},    {"1569000", "7000", "7000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(dm.Validar_CO_Fonte(QString::fromLatin1(c[0]), QString::fromLatin1(c[1])), QLatin1String(c[2]))
            << c[0] << " " << c[1];
}

TEST(Regras2025, FundingSourceExpressionAndRequiredSources)
{
    TestInstalacao inst;
    TdmGERA2025 dm;
    dm.AnoAtu = QStringLiteral("2025");
    EXPECT_EQ(dm.SQL_Fonte_Recurso(QStringLiteral("c"), false),
              QStringLiteral(" SUBSTRING(c.foninduso from 1 for 1) ||  SUBSTRING(c.fongrupo from 1 for 3) || "
                             "SUBSTRING(c.foncodigo from 1 for 3)  "));
    EXPECT_EQ(dm.SQL_Fonte_Recurso(QStringLiteral("c"), true, QStringLiteral("2022")),
              QStringLiteral(" SUBSTRING(c.frc from 2 for 1) ||  SUBSTRING(c.vingrupo from 2 for 2) "));

    QString mensagem;
    // The court's text names the agreements' source 1575000 as "157500";
    // the source itself is required.
    EXPECT_TRUE(dm.Obrigatorio_Fonte_Convenio(QStringLiteral("1575000"), mensagem));
    EXPECT_FALSE(dm.Obrigatorio_Fonte_Convenio(QStringLiteral("157500"), mensagem));
    EXPECT_EQ(mensagem, QStringLiteral("OBRIGATÓRIO PARA AS FONTES DE RECURSOS 1570000, 1631000, 1700000, 1665000, "
                                       "1700007, 1571000, 1572000, 157500, 1632000, 1633000, 1636000, 1701000, "
                                       "1702000, 1703000"));
    EXPECT_TRUE(dm.Obrigatorio_Fonte_OperacaoCredito(QStringLiteral("1754000"), mensagem));
    EXPECT_FALSE(dm.Obrigatorio_Fonte_OperacaoCredito(QStringLiteral("1570000"), mensagem));
    EXPECT_EQ(mensagem,
              QStringLiteral("OBRIGATÓRIO PARA AS FONTES DE RECURSOS 1.574.000, 1.634.000, 1.754.000, 1.754.000"));
}

} // namespace RegrasTest_
