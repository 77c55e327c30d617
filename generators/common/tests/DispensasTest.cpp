// The waiver files' texts as the court reads them and the legal basis it
// refuses.
#include "generators/common/arquivos/AM/DISPENSA/Dispensas.h"

#include <gtest/gtest.h>

namespace DispensasTest_ {

TEST(Dispensas, TextsLoseTabsLineBreaksTypographicQuotesAndTheEnDash)
{
    const struct {
        QString texto, limpo;
    } casos[] = {
        {QStringLiteral("A\tB"), QStringLiteral("A B")},
        {QStringLiteral("A\r\nB"), QStringLiteral("A B")},
        // A line feed or a carriage return alone stays.
        {QStringLiteral("A\nB\rC"), QStringLiteral("A\nB\rC")},
        {QStringLiteral("“PAPEL” – A4"), QStringLiteral("\"PAPEL\" - A4")},
        // Other marks and accents are the formatter's.
        {QStringLiteral("‘CAFÉ’ — €"), QStringLiteral("‘CAFÉ’ — €")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Dispensas::Texto_Limpo(c.texto), c.limpo) << c.texto.toStdString();
}

TEST(Dispensas, ArticleTwentyFourItemOneOrTwoInAnyCaseAndSurroundingBlanks)
{
    const struct {
        const char* artigo;
        bool recusado;
    } casos[] = {
        {"ART 24, INCISO I", true},      {"ART 24, INCISO II", true},     {"ARTIGO 24, INCISO I", true},
        {"ARTIGO 24, INCISO II", true},  {"  art 24, inciso ii ", true},  {"Artigo 24, Inciso I", true},
        {"ART 24,  INCISO I", false},    {"ART 24 - INCISO I", false},    {"ART. 24, INCISO I", false},
        {"ART 24, INCISO III", false},   {"", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Dispensas::Artigo_24(QString::fromUtf8(c.artigo)), c.recusado) << c.artigo;
}

} // namespace DispensasTest_
