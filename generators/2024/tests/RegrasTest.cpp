// The court's tables of 2024 behind the helpers every writer uses: the body
// type, the CO codes of a funding source (with the two sources that fall
// back to a code of their own), the funding-source expressions and the
// required-source rules.
#include "generators/2024/TdmGERA2024.h"

#include "core/testkit/TestInstalacao.h"

#include <gtest/gtest.h>

namespace Regras2024Test_ {

// PegaTipoOrgao is called without an object, so this test opens no installation. Entity types
// share codes: 1 and 3 both give "02", 4 and 6 give "04", and 7, 10 and 11 give "08". Type 0 gives
// "08" as well.
TEST(Regras2024, BodyTypeOfAnEntityType)
{
    const std::pair<int, const char*> casos[] = {{1, "02"}, {2, "01"},  {3, "02"}, {4, "04"}, {5, "03"},
                                                 {6, "04"}, {7, "08"},  {8, "05"}, {9, "09"}, {10, "08"},
                                                 {11, "08"}, {0, "08"}};
    for (const auto& [tipo, codigo] : casos)
        EXPECT_EQ(TdmGERA2024::PegaTipoOrgao(tipo), QLatin1String(codigo)) << tipo;
}

TEST(Regras2024, COCodeOfAFundingSource)
{
    // Declared before the module so that it is destroyed after it.
    TestInstalacao inst;
    TdmGERA2024 dm;
    // Each row holds the source, the CO code given and the code expected. A code the source does
    // not take becomes "0000", as 3110 does for 1500000. 1706000 falls back to 3110 and 1710000 to
    // 3210, the latter also for an empty code, while its own 3220 stays. An empty source lets "12"
    // through, and the dot of "1.001" is dropped.
    const char* const casos[][3] = {
        {"1500000", "1001", "1001"}, {"1500000", "3110", "0000"}, {"1706000", "0000", "3110"},
        {"1706000", "3110", "3110"}, {"1710000", "3220", "3220"}, {"1710000", "3110", "3210"},
        {"1710000", "", "3210"},     {"", "12", "12"},            {"1546000", "1070", "0000"},
        {"1540000", "1070", "1070"}, {"15000", "1001", "1001"},   {"1500000", "1.001", "1001"},
        {"2665000", "3220", "3220"}, {"1801000", "2121", "2121"}, {"1569000", "7000", "7000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(dm.Validar_CO_Fonte(QString::fromLatin1(c[0]), QString::fromLatin1(c[1])), QLatin1String(c[2]))
            << c[0] << " " << c[1];
}

TEST(Regras2024, FundingSourceExpressionsAndRequiredSources)
{
    TestInstalacao inst;
    TdmGERA2024 dm;
    dm.AnoAtu = QStringLiteral("2024");
    // With false the expression reads foninduso, fongrupo and foncodigo, cut to 1, 3 and 3
    // characters: '1', '500' and '000' give 1500000. The double blanks are compared too.
    EXPECT_EQ(dm.SQL_Fonte_Recurso(QStringLiteral("c"), false),
              QStringLiteral(" SUBSTRING(c.foninduso from 1 for 1) ||  SUBSTRING(c.fongrupo from 1 for 3) || "
                             "SUBSTRING(c.foncodigo from 1 for 3)  "));
    // With true the same three cuts are made on the short columns fri, frg and frc.
    EXPECT_EQ(dm.SQL_Fonte_Recurso(QStringLiteral("c"), true),
              QStringLiteral(" SUBSTRING(c.fri from 1 for 1) ||  SUBSTRING(c.frg from 1 for 3) || "
                             "SUBSTRING(c.frc from 1 for 3)  "));
    // Blanks aside: the statement's spacing is no part of the rule.
    EXPECT_EQ(dm.SQL_Fonte_Convenio(QStringLiteral("a")).simplified(),
              QStringLiteral(" (a.foninduso || SUBSTRING(a.fongrupo FROM 1 FOR 3) || SUBSTRING(a.foncodigo FROM 1 FOR 3) "
                             "IN ('1570000', '1631000', '1700000', '1665000', '1700007', '1571000', '1572000', "
                             "'1575000', '1632000', '1633000', '1636000', '1701000', '1702000', '1703000')) ")
                  .simplified());

    // One variable receives the text of all the checks below, so each comparison of it comes right
    // after the refused call whose text it expects.
    QString mensagem;
    // The court's text names the agreements' source 1575000 in full.
    for (const char* fonte : {"1575000", "1700007", "1703000"})
        EXPECT_TRUE(dm.Obrigatorio_Fonte_Convenio(QString::fromLatin1(fonte), mensagem)) << fonte;
    // Six digits of the listed 1575000 are refused: the beginning of a listed source is not
    // enough.
    EXPECT_FALSE(dm.Obrigatorio_Fonte_Convenio(QStringLiteral("157500"), mensagem));
    EXPECT_EQ(mensagem, QStringLiteral("OBRIGATÓRIO PARA AS FONTES DE RECURSOS 1570000, 1631000, 1700000, 1665000, "
                                       "1700007, 1571000, 1572000, 1575000, 1632000, 1633000, 1636000, 1701000, "
                                       "1702000, 1703000"));
    EXPECT_TRUE(dm.Obrigatorio_Fonte_OperacaoCredito(QStringLiteral("1754000"), mensagem));
    // 1570000 is on the agreements' list above, yet refused here: the two rules keep separate
    // lists.
    EXPECT_FALSE(dm.Obrigatorio_Fonte_OperacaoCredito(QStringLiteral("1570000"), mensagem));
    EXPECT_EQ(mensagem,
              QStringLiteral("OBRIGATÓRIO PARA AS FONTES DE RECURSOS 1.574.000, 1.634.000, 1.754.000, 1.754.000"));
    // The beginning of the revenue code decides: 7215010000 starts with 7215, while 1112500100
    // starts with neither prefix of the message.
    EXPECT_TRUE(dm.Obrigatorio_Receita_RPPS(QStringLiteral("7215010000"), mensagem));
    EXPECT_FALSE(dm.Obrigatorio_Receita_RPPS(QStringLiteral("1112500100"), mensagem));
    EXPECT_EQ(mensagem, QStringLiteral("OBRIGATÓRIO PARA NATUREZA DE RECEITA INICIADA EM \"1215\" OU \"7215\"."));
}

// The period's days: month 13 has 31, February follows the leap years;
// numbers keep their last digits.
TEST(Regras2024, CalendarHelpers)
{
    // Both a full date with dots and a bare month/year are read: "02/2024" gives 29, just as
    // "01.02.2024" does.
    const std::pair<const char*, int> dias[] = {{"01.02.2024", 29}, {"01.02.2023", 28}, {"01.13.2024", 31},
                                                {"01.04.2024", 30}, {"02/2024", 29}};
    for (const auto& [data, n] : dias)
        EXPECT_EQ(TModuloGerador::Ultimo_Dia_Mes(QString::fromLatin1(data)), n) << data;
    EXPECT_EQ(TModuloGerador::Zeros_Esquerda(7, 2), QStringLiteral("07"));
    // The width also cuts: 456 at width 2 loses its first digit.
    EXPECT_EQ(TModuloGerador::Zeros_Esquerda(456, 2), QStringLiteral("56"));
}

} // namespace Regras2024Test_
