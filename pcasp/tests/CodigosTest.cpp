#include "pcasp/TCatec.h"
#include "pcasp/TCodre.h"
#include "pcasp/TPCASP.h"
#include "platform/base/Exception.h"

#include <gtest/gtest.h>

TEST(TCatec, SplitsTheLevelsAndKeepsTheRestAsSubItem)
{
    const TCatec c(QStringLiteral("3.3.90.30.01.02.03"));
    EXPECT_EQ(c.Categoria, QStringLiteral("3"));
    EXPECT_EQ(c.Grupo, QStringLiteral("3"));
    EXPECT_EQ(c.Modalidade, QStringLiteral("90"));
    EXPECT_EQ(c.Elemento, QStringLiteral("30"));
    EXPECT_EQ(c.Desdobro, QStringLiteral("01"));
    EXPECT_EQ(c.Subdesdobro, QStringLiteral("0203"));
    EXPECT_EQ(c.ToString(), QStringLiteral("3.3.90.30.01.0203"));
    // A blank separates parts too.
    EXPECT_EQ(TCatec(QStringLiteral("3.3 90.30")).Modalidade, QStringLiteral("90"));
    EXPECT_EQ(TCatec(QString()).ToString(), QStringLiteral("..."));
}

TEST(TCatec, CompactCodeTakesTheStatesDefaultSubElement)
{
    struct Caso {
        const char* natureza;
        const char* uf;
        const char* esperado;
    };
    const std::vector<Caso> casos = {
        {"3.3.90.30", "MG", "33903000"},       {"3.3.90.30", "RS", "339030000000"},
        {"3.3.90.30", "AL", "33903000000000"}, {"3.3.90.30", "PR", "3390300000"},
        {"3.3.90.30.01", "MG", "3390300100"},  {"3.3.90.30.01.07", "TO", "33903001" "07"},
        {"3.3.90.30", "XX", "33903000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.natureza, c.uf).toStdString());
        EXPECT_EQ(TCatec(QString::fromLatin1(c.natureza)).ToString(TPCASP::ListaUF(QString::fromLatin1(c.uf)),
                                                                  QStringLiteral("2026")),
                  QString::fromLatin1(c.esperado));
    }
}

TEST(TCodre, CutToTheStatesLengthOfTheExercise)
{
    struct Caso {
        const char* uf;
        const char* ano;
        const char* esperado;
    };
    const QString codigo = QStringLiteral("1.1.1.2.50.0.1.00.00.00");
    const std::vector<Caso> casos = {
        {"MG", "2026", "11125001"},         {"TO", "2026", "11125001000000"}, {"SP", "2018", "11125001"},
        {"SP", "2019", "1112500100"},       {"MS", "2020", "11125001"},       {"MS", "2021", "111250010000"},
        {"AL", "2017", "11125001000000"},   {"PR", "2017", "111250010000"},   {"MA", "2021", "1112500100"},
        {"XX", "2026", "11125001"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.uf, c.ano).toStdString());
        EXPECT_EQ(TCodre(codigo).ToString(TPCASP::ListaUF(QString::fromLatin1(c.uf)), QString::fromLatin1(c.ano)),
                  QString::fromLatin1(c.esperado));
    }
    EXPECT_THROW(TCodre(codigo).ToString(0, QStringLiteral("20x6")), EConvertError);
}

TEST(TPCASPListaUF, PositionIgnoringCase)
{
    EXPECT_EQ(TPCASP::ListaUF(QStringLiteral("mg")), 10);
    EXPECT_EQ(TPCASP::ListaUF(QStringLiteral("MG")), 10);
    EXPECT_EQ(TPCASP::ListaUF(QStringLiteral("AC")), 0);
    EXPECT_EQ(TPCASP::ListaUF(QStringLiteral("TO")), 26);
    EXPECT_EQ(TPCASP::ListaUF(QStringLiteral("XX")), -1);
    EXPECT_EQ(TPCASP::Estados().size(), 27);
}

TEST(TPCASPSomenteNumeros, KeepsTheDigitsInOrder)
{
    EXPECT_EQ(TPCASP::SomenteNumeros(QStringLiteral("1.500.0001-a9")), QStringLiteral("150000019"));
}
