/*
 * Checks how a layout title is cut into its item number and its file code, and what counts as a
 * separator while cutting. One test reads both parts through an object, one calls the static split
 * directly, and the last gives titles too short to hold a code.
 */
#include "generators/common/formato/TTituloLayout.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

TEST(TTituloLayout, ItemNumberAndFileCodeOfTheTitles)
{
    const struct {
        const char* titulo;
        const char* item;
        const char* codigo;
    } casos[] = {
        {"4.01 - IDE - Identificação da Remessa", "4.01", "IDE"},
        {"5.02\tFUNDOS - Fundos", "5.02", "FUNDOS"},
        {"5.03 CONSOR – Consórcios", "5.03", "CONSOR"},
        {"5.15 EMP - Detalhamento dos Empenhos do Mês", "5.15", "EMP"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        const TTituloLayout t(QString::fromUtf8(c.titulo));
        EXPECT_EQ(t.Item(), QString::fromUtf8(c.item));
        EXPECT_EQ(t.CodigoArquivo(), QString::fromUtf8(c.codigo));
    }
}

TEST(TTituloLayout, RunsOfSeparatorsCountAsOneAndTheEnDashIsAToken)
{
    EXPECT_EQ(TTituloLayout::Separar(u"4.01 - IDE - Identificação da Remessa"),
              (QStringList{"4.01", "IDE", QString::fromUtf8("Identificação"), "da", "Remessa"}));
    EXPECT_EQ(TTituloLayout::Separar(u"5.03 CONSOR – Consórcios"),
              (QStringList{"5.03", "CONSOR", QString::fromUtf8("–"), QString::fromUtf8("Consórcios")}));
    // Blanks, tabs and hyphens at either end or in a mixed run leave no empty token, so seven
    // stretches of separators still yield three tokens.
    EXPECT_EQ(TTituloLayout::Separar(u" \t-5.02\t \tFUNDOS--x- "), (QStringList{"5.02", "FUNDOS", "x"}));
}

TEST(TTituloLayout, TitleWithoutCode)
{
    EXPECT_EQ(TTituloLayout(QStringLiteral("4.01")).CodigoArquivo(), QString());
    EXPECT_EQ(TTituloLayout(QStringLiteral("  ")).Item(), QString());
}
