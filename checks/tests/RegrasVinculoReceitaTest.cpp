// The revenue-source link's parts that read no table: MG's link-group
// translations, the entity test, the per-state prefix and filters, the
// columns the link table may be asked for, and what the sources found make.
#include "checks/RegrasVinculoReceita.h"

#include "platform/base/Exception.h"

#include <gtest/gtest.h>

namespace RegrasVinculoReceitaTest_ {

// Keeps the exercise as text, so a test can pass an empty one and see whether a function reads it
// at all.
TContextoRegras Ctx(const char* uf, const char* mexer) { return {QString::fromLatin1(uf), QString::fromLatin1(mexer)}; }

// A link group and its translation. An empty expectation means the group has no translation, which
// is an ordinary answer and not an error.
struct CasoMapa {
    const char* vingrupo;
    const char* esperado;
};

// The groups are converted to numbers: "051" gives the same "1" as "51". Empty and blank texts
// give an empty result without an error, although "51 " with a trailing blank is refused in a
// later test.
TEST(RegrasVinculoReceita, UseIndicatorOfTheLinkGroup)
{
    const CasoMapa casos[] = {
        {"51", "1"}, {"9", ""},  {"94", ""}, {"70", "0"}, {"0", "0"},  {"-1", ""}, {"93", "4"}, {"90", "4"},
        {"29", "3"}, {"42", "3"}, {"56", "3"}, {"1", "2"}, {"89", "2"}, {"88", "1"}, {"2", "1"},  {"48", "1"},
        {"55", "1"}, {"47", "2"}, {"43", "2"}, {"41", ""}, {"37", ""}, {"36", "4"}, {"33", "4"}, {"25", ""},
        {"28", ""},  {"14", ""}, {"15", ""}, {"59", "1"}, {"60", "4"}, {"65", "4"}, {"66", "2"}, {"75", "2"},
        {"76", "1"}, {"80", "1"}, {"81", "4"}, {"87", "4"}, {"", ""},  {"  ", ""}, {"051", "1"},
    };
    for (const CasoMapa& c : casos) {
        SCOPED_TRACE(c.vingrupo);
        EXPECT_EQ(RegrasVinculoReceita::RetornaFoniduso_SICOMMG(Ctx("MG", "2022"), QString::fromLatin1(c.vingrupo)),
                  QString::fromLatin1(c.esperado));
    }
    // After 2022 no group has one; the group is not even read then.
    EXPECT_EQ(RegrasVinculoReceita::RetornaFoniduso_SICOMMG(Ctx("MG", "2023"), QStringLiteral("51")), QString());
    // In 2022 the same "abc" raises EConvertError, so the exercise has to be tested before the
    // group is converted.
    EXPECT_EQ(RegrasVinculoReceita::RetornaFoniduso_SICOMMG(Ctx("MG", "2023"), QStringLiteral("abc")), QString());
}

// The result is text of two digits and must stay text: groups 0 and 70 give "00", which a number
// would reduce to 0. Negative, unknown and untranslated groups give an empty result.
TEST(RegrasVinculoReceita, GroupOfTheLinkGroup)
{
    const CasoMapa casos[] = {
        {"55", "12"}, {"90", "40"}, {"54", "11"}, {"48", "11"}, {"21", "11"}, {"32", "11"}, {"59", "11"},
        {"2", "10"},  {"23", "13"}, {"76", "13"}, {"78", "13"}, {"79", "14"}, {"80", "14"}, {"12", "14"},
        {"88", "14"}, {"1", "20"},  {"18", "21"}, {"19", "21"}, {"66", "21"}, {"67", "21"}, {"43", "22"},
        {"47", "22"}, {"6", "23"},  {"22", "24"}, {"71", "24"}, {"73", "24"}, {"7", "25"},  {"13", "25"},
        {"20", "25"}, {"74", "25"}, {"75", "25"}, {"89", "25"}, {"29", "30"}, {"56", "31"}, {"42", "32"},
        {"3", "40"},  {"93", "40"}, {"94", ""},   {"9", ""},    {"11", ""},   {"0", "00"},  {"70", "00"},
        {"-5", ""},   {"37", ""},   {"41", ""},
    };
    for (const CasoMapa& c : casos) {
        SCOPED_TRACE(c.vingrupo);
        EXPECT_EQ(RegrasVinculoReceita::RetornaFongrupo_SICOMMG(Ctx("MG", "2020"), QString::fromLatin1(c.vingrupo)),
                  QString::fromLatin1(c.esperado));
    }
}

// Ties the two translations together over a whole range instead of chosen values. Group 55, for
// instance, has indicator "1" and group "12". A change to one of the functions has to be matched
// in the other.
TEST(RegrasVinculoReceita, GroupBeginsWithItsUseIndicator)
{
    // The range runs past both ends of the groups in use, so negative and too high numbers are
    // compared as well. For a group without a translation both results are empty, and the first
    // character of an empty text is empty too.
    for (int v = -2; v <= 96; ++v) {
        SCOPED_TRACE(v);
        const QString iduso = RegrasVinculoReceita::RetornaFoniduso_SICOMMG(Ctx("MG", "2022"), QString::number(v));
        const QString grupo = RegrasVinculoReceita::RetornaFongrupo_SICOMMG(Ctx("MG", "2022"), QString::number(v));
        EXPECT_EQ(grupo.left(1), iduso);
        EXPECT_EQ(grupo.isEmpty(), iduso.isEmpty());
    }
}

// Nothing is trimmed or cut before the conversion, so a single trailing blank is enough for the
// error in both functions.
TEST(RegrasVinculoReceita, LinkGroupIsReadAsHandedIn)
{
    for (const char* t : {"51 ", "5a", "abc"}) {
        SCOPED_TRACE(t);
        EXPECT_THROW(RegrasVinculoReceita::RetornaFoniduso_SICOMMG(Ctx("MG", "2022"), QString::fromLatin1(t)),
                     EConvertError);
        EXPECT_THROW(RegrasVinculoReceita::RetornaFongrupo_SICOMMG(Ctx("MG", "2022"), QString::fromLatin1(t)),
                     EConvertError);
    }
    // The group is valid here; the empty exercise alone causes the error.
    EXPECT_THROW(RegrasVinculoReceita::RetornaFoniduso_SICOMMG(Ctx("MG", ""), QStringLiteral("51")), EConvertError);
}

TEST(RegrasVinculoReceita, EntityTestAndWhereTheLinkApplies)
{
    const QString cnpj = QStringLiteral("11.222.333/0001-01");
    // 2017 is the last exercise in which the entity is special; the next line moves one year on
    // with the same numbers and gets false.
    EXPECT_TRUE(RegrasVinculoReceita::Verifica_EntidadeEspecial(Ctx("MG", "2017"), cnpj, cnpj));
    EXPECT_FALSE(RegrasVinculoReceita::Verifica_EntidadeEspecial(Ctx("MG", "2018"), cnpj, cnpj));
    // The numbers are compared as written. The same digits without punctuation do not match, and
    // in the line below two empty texts do not count as equal.
    EXPECT_FALSE(RegrasVinculoReceita::Verifica_EntidadeEspecial(Ctx("MG", "2017"), cnpj,
                                                                QStringLiteral("11222333000101")));
    EXPECT_FALSE(RegrasVinculoReceita::Verifica_EntidadeEspecial(Ctx("MG", "2017"), QString(), QString()));
    // Another tax number: the exercise is not read.
    EXPECT_FALSE(RegrasVinculoReceita::Verifica_EntidadeEspecial(Ctx("MG", ""), QStringLiteral("x"), cnpj));

    // Whether the entity is special is handed in as a flag, so each combination can be tried
    // without a tax number.
    struct Caso {
        const char* uf;
        const char* mexer;
        bool especial;
        bool esperado;
    };
    // The link ends after 2022 for MG and after 2023 for GO. A special entity switches it off for
    // MG but not for GO, and SP does not have it.
    const Caso casos[] = {
        {"MG", "2022", false, true}, {"MG", "2023", false, false}, {"MG", "2017", true, false},
        {"GO", "2023", false, true}, {"GO", "2024", false, false}, {"GO", "2017", true, true},
        {"SP", "2020", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.uf, c.mexer).arg(c.especial).toStdString());
        EXPECT_EQ(RegrasVinculoReceita::UtilizaVinculoReceitaFonte(Ctx(c.uf, c.mexer), c.especial), c.esperado);
    }
}

// Punctuation is dropped first, then the digits are cut to a length that depends on state and
// code. For MG "9.1.7.2.8.0.1.1.1.2" becomes 9172801112 and keeps ten digits, while 9991234567 is
// cut to eight, 99912345. GO cuts the same kinds of code to eight and seven. A code shorter than
// the cut is kept whole, as "9.17" shows, and an empty prefix is what a special entity gets in MG.
TEST(RegrasVinculoReceita, RevenuePrefixPerState)
{
    struct Caso {
        const char* uf;
        const char* codre;
        bool especial;
        const char* esperado;
    };
    const Caso casos[] = {
        {"MG", "9.1.7.2.8.0.1.1.1.2", false, "9172801112"}, {"MG", "917280111234", false, "9172801112"},
        {"MG", "9.17", false, "917"},                       {"MG", "1.1.1.2.50.0.1.00", false, "11125001"},
        {"MG", "9991234567", false, "99912345"},            {"MG", "917280111234", true, ""},
        {"GO", "917280111234", false, "91728011"},          {"GO", "1112500100", false, "1112500"},
        {"GO", "9991234567", false, "9991234"},             {"GO", "1112500100", true, "1112500"},
        {"SP", "917280111234", false, ""},                  {"MG", "", false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.uf, c.codre).toStdString());
        EXPECT_EQ(RegrasVinculoReceita::PrefixoReceita(Ctx(c.uf, "2022"), QString::fromLatin1(c.codre), c.especial),
                  QString::fromLatin1(c.esperado));
    }
}

TEST(RegrasVinculoReceita, GoNarrowsByItsFilters)
{
    // Three of the eight entries survive. Names are matched with their case, so "frg=2" is
    // dropped, as are the unknown X, the entry without an equals sign and the two with blank
    // values.
    const QStringList filtros = {QStringLiteral("FRG=1"), QStringLiteral("FRC="),  QStringLiteral("frg=2"),
                                 QStringLiteral("FRC=3"), QStringLiteral("X=4"),   QStringLiteral("FRG"),
                                 QStringLiteral("FRC= "), QStringLiteral("FRG=5=6")};
    const auto r = RegrasVinculoReceita::FiltrosExtras(Ctx("GO", "2023"), &filtros);
    // Stops the test on a wrong count, because the lines below index the result.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], std::make_pair(QStringLiteral("FRG"), QStringLiteral("1")));
    EXPECT_EQ(r[1], std::make_pair(QStringLiteral("FRC"), QStringLiteral("3")));
    // Only the first equals sign separates name and value. A repeated name gives another pair and
    // does not replace the first, and the order of the input is kept.
    EXPECT_EQ(r[2], std::make_pair(QStringLiteral("FRG"), QStringLiteral("5=6")));
    EXPECT_TRUE(RegrasVinculoReceita::FiltrosExtras(Ctx("MG", "2022"), &filtros).empty());
    EXPECT_TRUE(RegrasVinculoReceita::FiltrosExtras(Ctx("GO", "2023"), nullptr).empty());
}

TEST(RegrasVinculoReceita, OnlyTheLinkTablesColumnsAreNamed)
{
    EXPECT_EQ(RegrasVinculoReceita::ColunasPermitidas(QStringLiteral("frg")), QStringLiteral("frg"));
    // Each piece is trimmed and the list is joined again with ", ", while the case of the names
    // stays as given.
    EXPECT_EQ(RegrasVinculoReceita::ColunasPermitidas(QStringLiteral(" FRG ,frc, VinGrupo")),
              QStringLiteral("FRG, frc, VinGrupo"));
    // One bad piece refuses the whole text. This includes the empty piece after a trailing comma
    // and two names with no comma between them.
    for (const char* c : {"frg; delete from x", "*", "", "frg,", "FONTE", "frg frc", "1=1) or (1"}) {
        SCOPED_TRACE(c);
        EXPECT_THROW(RegrasVinculoReceita::ColunasPermitidas(QString::fromLatin1(c)), Exception);
    }
    // EXPECT_THROW checks just the type, so the exception is caught by hand to compare its text,
    // which names the offending column and not the whole list.
    try {
        RegrasVinculoReceita::ColunasPermitidas(QStringLiteral("FRG, FONTE"));
        FAIL() << "accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A coluna \"FONTE\" não pode ser consultada na tabela de vínculos entre "
                                              "receita e fonte de recurso."));
    }
}

TEST(RegrasVinculoReceita, SourceAgainstTheSourcesFound)
{
    const QString L = QStringLiteral("1500, 1501");
    // The comparison goes one way: a source found must be the beginning of the source tested. 1501
    // begins 15010000, but 150 is refused because neither 1500 nor 1501 begins it.
    EXPECT_TRUE(RegrasVinculoReceita::FonteConfere(L, QStringLiteral("15010000")));
    EXPECT_TRUE(RegrasVinculoReceita::FonteConfere(L, QStringLiteral(" 1500 ")));
    EXPECT_FALSE(RegrasVinculoReceita::FonteConfere(L, QStringLiteral("1600")));
    EXPECT_FALSE(RegrasVinculoReceita::FonteConfere(L, QStringLiteral("150")));
    // Dotted sources found compare by their digits.
    EXPECT_TRUE(RegrasVinculoReceita::FonteConfere(QStringLiteral("1.500"), QStringLiteral("15000000")));
    // A list ending in ", " holds an empty piece, which matches anything.
    EXPECT_TRUE(RegrasVinculoReceita::FonteConfere(QStringLiteral("1500, "), QStringLiteral("1600")));
}

TEST(RegrasVinculoReceita, ConditionOverTheSourcesFound)
{
    EXPECT_EQ(RegrasVinculoReceita::CondicaoFontes(QStringLiteral("FRG"), QStringLiteral("1500, 1501")),
              QStringLiteral(" AND ((FRG LIKE '1500%') OR (FRG LIKE '1501%')) "));
    // Pieces are reduced to their digits and those left empty are dropped, so "x" and the end of
    // the list add nothing. An empty LIKE '%' would match every row.
    EXPECT_EQ(RegrasVinculoReceita::CondicaoFontes(QStringLiteral("frc"), QStringLiteral("1.500, x, ")),
              QStringLiteral(" AND ((frc LIKE '1500%')) "));
    // With no usable piece the whole condition is empty, so a query it is appended to is not
    // narrowed.
    EXPECT_EQ(RegrasVinculoReceita::CondicaoFontes(QStringLiteral("FRG"), QStringLiteral("x, ")), QString());
    // The column name becomes part of the SQL text, so it must pass the same list of permitted
    // columns.
    EXPECT_THROW(RegrasVinculoReceita::CondicaoFontes(QStringLiteral("F) OR (1=1"), QStringLiteral("1500")),
                 Exception);
}

} // namespace RegrasVinculoReceitaTest_
