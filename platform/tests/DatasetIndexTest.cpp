#include "DatasetTestUtil.h"

#include "platform/base/Exception.h"

#include <gtest/gtest.h>

namespace DatasetIndexTest_ {

class IndexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ds = makeDataSet({{"EMPRESA", TFieldType::ftInteger}, {"NOME", TFieldType::ftString, 20}, {"MES", TFieldType::ftString, 2}},
                         {{2, "bruno", "03"},
                          {1, "Carla", "01"},
                          {2, "Ana", "01"},
                          {1, "ana", "02"},
                          {Variant(), "Zé", "05"},
                          {1, "Bia", "01"}});
    }
    QStringList names() { return columnTexts(*ds, "NOME"); }
    std::unique_ptr<TClientDataSet> ds;
};

TEST_F(IndexTest, FieldListOrdersByEachFieldInTurnWithNullsFirst)
{
    ds->setIndexFieldNames(QStringLiteral("EMPRESA;MES"));
    EXPECT_EQ(names(), texts({"Zé", "Carla", "Bia", "ana", "Ana", "bruno"}));
    ds->setIndexFieldNames(QString());
    EXPECT_EQ(names(), texts({"bruno", "Carla", "Ana", "ana", "Zé", "Bia"}));
}

TEST_F(IndexTest, TextOrderIsCaseSensitiveUnlessTheIndexSaysOtherwise)
{
    ds->setIndexFieldNames(QStringLiteral("NOME"));
    EXPECT_EQ(names(), texts({"Ana", "Bia", "Carla", "Zé", "ana", "bruno"}));
    ds->AddIndex(QStringLiteral("IdxNome"), QStringLiteral("NOME"), TIndexOption::ixCaseInsensitive);
    ds->setIndexName(QStringLiteral("IdxNome"));
    EXPECT_EQ(names(), texts({"Ana", "ana", "Bia", "bruno", "Carla", "Zé"}));
    EXPECT_TRUE(ds->IndexFieldNames().isEmpty());
}

TEST_F(IndexTest, DescendingIndexesAndDescendingFields)
{
    ds->AddIndex(QStringLiteral("NOME_index_desc"), QStringLiteral("NOME"),
                 TIndexOption::ixDescending | TIndexOption::ixCaseInsensitive);
    ds->setIndexName(QStringLiteral("NOME_index_desc"));
    EXPECT_EQ(names(), texts({"Zé", "Carla", "bruno", "Bia", "Ana", "ana"}));
    ds->AddIndex(QStringLiteral("EmpDescMes"), QStringLiteral("EMPRESA;MES"), {}, QStringLiteral("EMPRESA"));
    ds->setIndexName(QStringLiteral("EmpDescMes"));
    EXPECT_EQ(names(), texts({"Ana", "bruno", "Carla", "Bia", "ana", "Zé"}));
    ds->IndexDefs().Clear();
    EXPECT_THROW(ds->setIndexName(QStringLiteral("EmpDescMes")), EDatabaseError);
}

TEST_F(IndexTest, ChangingTheOrderKeepsTheCurrentRecordAndEditsMoveIt)
{
    ds->setRecNo(4); // ana
    ds->setIndexFieldNames(QStringLiteral("NOME"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NOME")).AsString(), "ana");
    EXPECT_EQ(ds->RecNo(), 5);
    ds->Edit();
    ds->FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Aaa"));
    ds->Post();
    EXPECT_EQ(ds->RecNo(), 1);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NOME")).AsString(), "Aaa");
    ds->AppendRecord({3, "Beto", "09"}); // Aaa, Ana, Beto, Bia ...
    EXPECT_EQ(ds->RecNo(), 3);
}

TEST_F(IndexTest, UniqueIndexRefusesADuplicateKey)
{
    ds->AddIndex(QStringLiteral("pk"), QStringLiteral("EMPRESA;MES"), TIndexOption::ixUnique);
    ds->setIndexName(QStringLiteral("pk"));
    ds->Append();
    ds->FieldByName(QStringLiteral("EMPRESA")).setAsInteger(2);
    ds->FieldByName(QStringLiteral("MES")).setAsString(QStringLiteral("03"));
    try {
        ds->Post();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "cds: Key violation");
    }
    ds->Cancel();
    ASSERT_TRUE(ds->Locate(QStringLiteral("NOME"), Variant("bruno")));
    ds->Edit();
    ds->FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Bruno"));
    ds->Post(); // its own key is no duplicate
    ds->Edit();
    ds->FieldByName(QStringLiteral("MES")).setAsString(QStringLiteral("01"));
    EXPECT_THROW(ds->Post(), EDatabaseError);
}

TEST_F(IndexTest, LocateFindsTheSameRecordInEveryOrder)
{
    const struct {
        const char* fields;
        std::vector<Variant> values;
        TLocateOptions options;
        const char* found; // NOME of the only match, "" for none
    } cases[] = {
        {"NOME", {"ana"}, {}, "ana"},
        {"NOME", {"ANA"}, {}, ""},
        {"NOME", {"CARLA"}, TLocateOption::loCaseInsensitive, "Carla"},
        {"NOME", {"br"}, TLocateOption::loPartialKey, "bruno"},
        {"NOME", {"Br"}, TLocateOption::loPartialKey, ""},
        {"NOME", {"bR"}, TLocateOption::loPartialKey | TLocateOption::loCaseInsensitive, "bruno"},
        {"NOME", {"Z"}, TLocateOption::loPartialKey, "Zé"},
        {"EMPRESA;MES", {1, "02"}, {}, "ana"},
        {"EMPRESA;MES", {"2", "01"}, {}, "Ana"},
        {"EMPRESA;NOME", {1, "a"}, TLocateOption::loPartialKey, "ana"},
        {"EMPRESA", {Variant()}, {}, "Zé"},
        {"EMPRESA;MES", {3, "01"}, {}, ""},
    };
    for (const char* order : {"", "NOME", "EMPRESA;MES", "EMPRESA;NOME"}) {
        ds->setIndexFieldNames(QString::fromLatin1(order));
        for (const auto& c : cases) {
            ds->Last();
            bool found = ds->Locate(QString::fromLatin1(c.fields), c.values, c.options);
            EXPECT_EQ(found, *c.found != 0) << order << " / " << c.fields;
            if (found)
                EXPECT_EQ(ds->FieldByName(QStringLiteral("NOME")).AsString(), QString::fromUtf8(c.found))
                    << order << " / " << c.fields;
            else
                EXPECT_TRUE(ds->Eof()) << "a failed locate does not move";
        }
    }
}

TEST_F(IndexTest, LocateTakesTheFirstOfSeveralMatchesInTheCurrentOrder)
{
    const TLocateOptions partialCi = TLocateOption::loPartialKey | TLocateOption::loCaseInsensitive;
    ASSERT_TRUE(ds->Locate(QStringLiteral("NOME"), Variant("b"), partialCi));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NOME")).AsString(), "bruno");
    ds->setIndexFieldNames(QStringLiteral("EMPRESA;MES"));
    ASSERT_TRUE(ds->Locate(QStringLiteral("NOME"), Variant("b"), partialCi));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NOME")).AsString(), "Bia");
    ASSERT_TRUE(ds->Locate(QStringLiteral("EMPRESA;MES"), {1, "01"}));
    EXPECT_EQ(ds->RecNo(), 2);
}

TEST_F(IndexTest, LocateRespectsTheFilterAndConvertsTheValues)
{
    ds->setFilter(QStringLiteral("EMPRESA = 2"));
    ds->setFiltered(true);
    EXPECT_FALSE(ds->Locate(QStringLiteral("NOME"), Variant("Carla")));
    EXPECT_TRUE(ds->Locate(QStringLiteral("EMPRESA"), Variant(2.0)));
    EXPECT_THROW(ds->Locate(QStringLiteral("EMPRESA"), Variant("abc")), EConvertError);
}

TEST_F(IndexTest, LookupReadsAnotherRecordWithoutMoving)
{
    ds->setRecNo(2);
    EXPECT_EQ(ds->Lookup(QStringLiteral("EMPRESA;MES"), {2, "01"}, QStringLiteral("NOME")), Variant("Ana"));
    EXPECT_TRUE(ds->Lookup(QStringLiteral("EMPRESA;MES"), {9, "01"}, QStringLiteral("NOME")).isNull());
    EXPECT_EQ(ds->RecNo(), 2);
}

TEST_F(IndexTest, FindKeyAndFindNearestUseTheCurrentIndex)
{
    EXPECT_THROW(ds->FindKey({1}), EDatabaseError);
    ds->setIndexFieldNames(QStringLiteral("EMPRESA;MES"));
    ASSERT_TRUE(ds->FindKey({1, "02"}));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NOME")).AsString(), "ana");
    ASSERT_TRUE(ds->FindKey({2}));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NOME")).AsString(), "Ana");
    EXPECT_FALSE(ds->FindKey({1, "04"}));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NOME")).AsString(), "Ana");
    ds->FindNearest({1, "04"});
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NOME")).AsString(), "Ana");
    ds->FindNearest({5});
    EXPECT_TRUE(ds->Eof());
}

} // namespace DatasetIndexTest_
