#include "DatasetTestUtil.h"

#include "platform/base/Exception.h"
#include "platform/dataset/TFilterExpression.h"

#include <gtest/gtest.h>

namespace DatasetFilterTest_ {

class FilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Variant null;
        ds = makeDataSet({{"ID", TFieldType::ftInteger},
                          {"FILTRO", TFieldType::ftString, 200},
                          {"NOME", TFieldType::ftString, 40},
                          {"VALOR", TFieldType::ftBCD, 2},
                          {"DATA", TFieldType::ftDate},
                          {"ATIVO", TFieldType::ftBoolean},
                          {"DB", TFieldType::ftInteger},
                          {"CODIGO", TFieldType::ftString, 10},
                          {"STATUS", TFieldType::ftString, 11}},
                         {{1, "CALC_+1+2", "Ana", Decimal(1050, 2), QDate(2024, 1, 31), true, 7, "0012", "ERRO"},
                          {2, "TOTAL", "O'Brien", Decimal(0, 2), QDate(2024, 2, 15), false, 7, "13", "ADVERTENCIA"},
                          {3, null, "ana maria", null, null, null, 8, "101", null},
                          {4, "calc_x", " Bruno ", Decimal(-325, 2), QDate(2023, 12, 31), true, -1, "219", "ERRO"}});
    }

    QStringList ids(const QString& filter, TFilterOptions options = {})
    {
        ds->setFiltered(false);
        ds->setFilterOptions(options);
        ds->setFilter(filter);
        ds->setFiltered(true);
        return columnTexts(*ds, "ID");
    }

    std::unique_ptr<TClientDataSet> ds;
};

TEST_F(FilterTest, TextsUsedByTheSystemSelectTheRightRows)
{
    const struct {
        const char* filter;
        const char* expected;
    } cases[] = {
        {" FILTRO LIKE 'CALC%' ", "1"},
        {"NOME = 'Ana'", "1"},
        {"NOME = 'O''Brien'", "2"},
        {"NOME <> 'Ana'", "2,3,4"},
        {" (Upper(NOME) like '%ANA%') AND  (Upper(NOME) like '%MARIA%')", "3"},
        {"upper(NOME) like 'ANA%'", "1,3"},
        {"VALOR > 0", "1"},
        {"VALOR >= 0", "1,2"},
        {"VALOR = 10.5", "1"},
        {"VALOR < -3.2", "4"},
        {"DATA = '31/01/2024'", "1"},
        {"DATA < '01/01/2024'", "4"},
        {"ATIVO = TRUE", "1,4"},
        {"ATIVO = FALSE", "2"},
        {"NOT ATIVO", "2"},
        {"DB = 7", "1,2"},
        {"db = '7'", "1,2"},
        {"DB = -1", "4"},
        {"CODIGO = 12", "1"},
        {"CODIGO IN ('101', '219')", "3,4"},
        {"CODIGO IN (101, 219)", "3,4"},
        {"CODIGO LIKE '_1_'", "4"},
        {"FILTRO IS NULL", "3"},
        {"FILTRO IS NOT NULL", "1,2,4"},
        {"(STATUS = 'ERRO') ", "1,4"},
        {"(STATUS = 'ADVERTENCIA') ", "2"},
        {"1 = 1", "1,2,3,4"},
        {"1 = 1 AND DB = 8", "3"},
        {"ID >= 2 AND ID <= 3 ", "2,3"},
        {"ID IN (1, 4)", "1,4"},
        {"ID NOT IN (1, 4)", "2,3"},
        {"[NOME] = 'ana maria'", "3"},
        {"\"NOME\" = 'ana maria'", "3"},
        {"NOT (DB = 7) AND ID > 0", "3,4"},
        {"SUBSTRING(CODIGO, 1, 2) = '00'", "1"},
        {"TRIM(NOME) = 'Bruno' OR VALOR < 0", "4"},
        {"ID * 2 = 6 OR ID + 1 = 2", "1,3"},
        {"YEAR(DATA) = 2023", "4"},
        {" DB = 7 and NOME like 'O%' ", "2"},
        {"NOME = 'An*'", "1"},
        {"VALOR <> 0 OR VALOR IS NULL", "1,3,4"},
        {"   ", "1,2,3,4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ids(QString::fromLatin1(c.filter)).join(QLatin1Char(',')), QString::fromLatin1(c.expected)) << c.filter;
    }
}

// Unknown (null) values, wildcards, letter case, numbers against texts and
// dates, alone and as terms of ANDs.
TEST_F(FilterTest, NullsWildcardsCaseNumbersAndDatesFollowTheSqlRules)
{
    const struct {
        const char* filter;
        const char* expected;
        TFilterOptions options;
    } cases[] = {
        // a comparison with a null is unknown, and so is its negation
        {"FILTRO = NULL", "", {}},
        {"ID > NULL", "", {}},
        {"FILTRO <> 'TOTAL'", "1,4", {}},
        {"NOT (FILTRO = 'TOTAL')", "1,4", {}},
        {"VALOR > 0 OR DB = 8", "1,3", {}},
        {"VALOR > 0 AND DB = 8", "", {}},
        {"DB = 8 AND VALOR > 0", "", {}},
        {"DB = 8 AND VALOR IS NULL", "3", {}},
        {"ID = 3 AND NOT (VALOR > 0)", "", {}},
        {"CODIGO IN ('13', NULL)", "2", {}},
        {"CODIGO NOT IN ('13', NULL)", "", {}},
        {"STATUS LIKE '%'", "1,2,4", {}},
        {"ATIVO AND DB = 7", "1", {}},
        {"DB = 7 AND ATIVO", "1", {}},
        // wildcards
        {"NOME LIKE '_na%'", "1,3", {}},
        {"FILTRO LIKE '%+_'", "1", {}},
        {"NOME NOT LIKE '%a%'", "2,4", {}},
        {"ID LIKE '_'", "1,2,3,4", {}},
        // letter case
        {"NOME = 'ANA MARIA'", "", {}},
        {"NOME = 'ANA MARIA'", "3", TFilterOption::foCaseInsensitive},
        {"NOME LIKE 'ANA%'", "", {}},
        {"NOME LIKE 'ANA%'", "1,3", TFilterOption::foCaseInsensitive},
        {"NOME = 'ana*'", "3", {}},
        {"NOME = 'ana*'", "1,3", TFilterOption::foCaseInsensitive},
        {"NOME <> 'an*'", "1,2,4", {}},
        // every comparison of a whole-number field, and the literal first
        {"DB = 7", "1,2", {}},
        {"DB <> 7", "3,4", {}},
        {"DB < 7", "4", {}},
        {"DB > 7", "3", {}},
        {"DB <= 7", "1,2,4", {}},
        {"DB >= 7", "1,2,3", {}},
        {"7 = DB", "1,2", {}},
        {"7 < DB", "3", {}},
        {"DB = 7 AND ID > 1", "2", {}},
        {"ID > 1 AND DB = 7 AND NOME LIKE 'O%'", "2", {}},
        {"DB = 7 AND (ID = 1 OR ID = 4)", "1", {}},
        {"(DB = 7 AND ID = 2) OR ID = 4", "2,4", {}},
        // numbers against texts: by number when the text reads as one
        {"ID = '2'", "2", {}},
        {"ID > '2'", "3,4", {}},
        {"ID = 2.0", "2", {}},
        {"ID < 2.5", "1,2", {}},
        {"DB = 7.0", "1,2", {}},
        {"DB > 7.5", "3", {}},
        {"ID = 'abc'", "", {}},
        {"CODIGO = 13", "2", {}},
        {"CODIGO > 100", "3,4", {}},
        {"CODIGO > '100'", "2,3,4", {}},
        // dates
        {"DATA > '31/12/2023'", "1,2", {}},
        {"DATA >= '2024-02-15'", "2", {}},
        {"DATA <> '15/02/2024'", "1,4", {}},
        {"MONTH(DATA) = 12", "4", {}},
        {"DB = 7 AND DATA < '01/02/2024'", "1", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ids(QString::fromLatin1(c.filter), c.options).join(QLatin1Char(',')), QString::fromLatin1(c.expected))
            << c.filter;
    }
}

TEST_F(FilterTest, OptionsChangeTheComparisonOfTexts)
{
    EXPECT_EQ(ids(QStringLiteral(" FILTRO LIKE 'CALC%' "), TFilterOption::foCaseInsensitive), texts({"1", "4"}));
    EXPECT_EQ(ids(QStringLiteral("NOME = 'ANA'"), TFilterOption::foCaseInsensitive), texts({"1"}));
    EXPECT_EQ(ids(QStringLiteral("NOME = 'An*'"), TFilterOption::foNoPartialCompare), QStringList());
}

TEST_F(FilterTest, BadTextsRaiseAClearErrorAndKeepTheOldFilter)
{
    ids(QStringLiteral("DB = 7"));
    for (const char* bad : {"NOME = ", "NOME = 'abc", "ID IN (1, 2", "NOME LIKE", "ID = 1 ID", "ID = = 1",
                            "FOO(ID) = 1", "ID IS 1", "ID # 1"}) {
        try {
            ds->setFilter(QString::fromLatin1(bad));
            ADD_FAILURE() << bad;
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("cds: Invalid filter expression"))) << e.what();
        }
    }
    try {
        ds->setFilter(QStringLiteral("LINHA >= 2"));
        ADD_FAILURE();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "cds: Field 'LINHA' not found");
    }
    EXPECT_EQ(ds->Filter(), "DB = 7");
    EXPECT_EQ(columnTexts(*ds, "ID"), texts({"1", "2"}));
}

TEST_F(FilterTest, FilterWithoutFilteredShowsEverythingAndSwitchingMovesToTheFirstRecord)
{
    ds->setFilter(QStringLiteral("DB = 8"));
    EXPECT_EQ(ds->RecordCount(), 4);
    ds->Last();
    ds->setFiltered(true);
    EXPECT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 3);
    EXPECT_TRUE(ds->Bof());
    ds->setFiltered(false);
    EXPECT_EQ(ds->RecNo(), 1);
    EXPECT_EQ(ds->RecordCount(), 4);
}

TEST_F(FilterTest, RecordsFollowTheFilterWhenTheyChange)
{
    ids(QStringLiteral("STATUS = 'ERRO'"));
    // An edit that takes the record out of the filter moves to the next one.
    ds->First();
    ds->Edit();
    ds->FieldByName(QStringLiteral("STATUS")).setAsString(QStringLiteral("OK"));
    ds->Post();
    EXPECT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 4);
    // A new record that does not match is kept but not shown.
    ds->AppendRecord({5, "X", "Y"});
    EXPECT_EQ(columnTexts(*ds, "ID"), texts({"4"}));
    ds->AppendRecord({6, "X", "Z", Variant(), Variant(), Variant(), Variant(), Variant(), "ERRO"});
    EXPECT_EQ(columnTexts(*ds, "ID"), texts({"4", "6"}));
    ds->setFiltered(false);
    EXPECT_EQ(ds->RecordCount(), 6);
}

TEST_F(FilterTest, OnFilterRecordIsCombinedWithTheText)
{
    ds->OnFilterRecord = [](TDataSet& d, bool& accept) { accept = d.FieldByName(QStringLiteral("ID")).AsInteger() != 2; };
    EXPECT_EQ(ids(QStringLiteral("DB = 7")), texts({"1"}));
    EXPECT_EQ(ids(QString()), texts({"1", "3", "4"}));
}

TEST(FilterLike, WildcardsMatchAsInSql)
{
    const struct {
        const char* text;
        const char* pattern;
        bool ci;
        bool match;
    } cases[] = {
        {"CALC_+1+2", "CALC%", false, true}, {"calc", "CALC%", false, false}, {"calc", "CALC%", true, true},
        {"1210", "_2__", false, true},       {"121", "_2__", false, false},   {"ABCABD", "%AB_", false, true},
        {"ABC", "%", false, true},           {"", "%", false, true},          {"A%B", "A%B", false, true},
        {"JOAO SILVA", "%SILVA%", false, true}, {"JOÃO", "joão", true, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFilterExpression::like(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern), c.ci), c.match)
            << c.text << " " << c.pattern;
}

} // namespace DatasetFilterTest_
