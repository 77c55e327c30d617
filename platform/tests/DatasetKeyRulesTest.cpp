#include "DatasetTestUtil.h"

#include "platform/base/Exception.h"
#include "platform/dataset/TCustomProvider.h"

#include <gtest/gtest.h>

#include <set>

namespace DatasetKeyRulesTest_ {

const TProviderFlags kKeyFlags = TProviderFlag::pfInUpdate | TProviderFlag::pfInWhere | TProviderFlag::pfInKey;
const TProviderFlags kDefaultFlags = TProviderFlag::pfInUpdate | TProviderFlag::pfInWhere;

class KeyRulesTest : public ::testing::Test {
protected:
    void SetUp() override { TClientDataSet::setClientDbSource(nullptr); }
    void TearDown() override { TClientDataSet::setClientDbSource(nullptr); }

    // A generator that hands out the given draws in turn and counts them.
    std::function<quint32()> draws(std::vector<quint32> values)
    {
        return [this, values] {
            if (drawn >= values.size())
                throw EDatabaseError(QStringLiteral("no more draws"));
            return values[drawn++];
        };
    }
    size_t drawn = 0;
};

TEST_F(KeyRulesTest, KeyIsTheFirstPkColumnButTheTwoExcludedOnes)
{
    auto ds = makeDataSet({{"PK_AD_REQ", TFieldType::ftLargeint},
                           {"PK_ORIGEM", TFieldType::ftLargeint},
                           {"PK_CONTRATO", TFieldType::ftLargeint},
                           {"PK_OUTRO", TFieldType::ftLargeint}});
    EXPECT_EQ(ds->KeyFieldName(), "PK_CONTRATO");
    EXPECT_EQ(ds->FieldByName(QStringLiteral("PK_CONTRATO")).ProviderFlags(), kKeyFlags);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("PK_AD_REQ")).ProviderFlags(), kDefaultFlags);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("PK_OUTRO")).ProviderFlags(), kDefaultFlags);
    EXPECT_TRUE(ds->DbFieldName().isEmpty());
}

TEST_F(KeyRulesTest, LowerCaseNamesAreTakenToo)
{
    auto ds = makeDataSet({{"nome", TFieldType::ftString, 10}, {"pk_rotas_escolares", TFieldType::ftInteger}, {"db", TFieldType::ftInteger}});
    EXPECT_EQ(ds->KeyFieldName(), "pk_rotas_escolares");
    EXPECT_EQ(ds->DbFieldName(), "db");
    EXPECT_EQ(ds->FieldByName(QStringLiteral("db")).ProviderFlags(), kKeyFlags);
}

TEST_F(KeyRulesTest, NewRecordWithoutKeyOrDbFieldIsLeftAlone)
{
    auto ds = makeDataSet({{"CODIGO", TFieldType::ftInteger}, {"DBX", TFieldType::ftInteger}, {"PKX", TFieldType::ftInteger}});
    ds->setKeyGenerator(draws({1}));
    ds->Append();
    for (const auto& f : ds->Fields())
        EXPECT_TRUE(f->IsNull()) << f->FieldName().toStdString();
    EXPECT_EQ(drawn, 0u);
    EXPECT_FALSE(ds->Modified());
}

TEST_F(KeyRulesTest, NewRecordGetsTheDatabaseNumberAndANegativeKey)
{
    TClientDataSet::setClientDbSource([] { return 7; });
    auto ds = makeDataSet({{"PK_ITEM", TFieldType::ftLargeint}, {"DB", TFieldType::ftInteger}});
    const struct {
        quint32 draw;
        qint64 key;
    } cases[] = {{42, -42}, {1, -1}, {2147483647u, -2147483647}, {2147483648u, -2147483648LL}, {4294967294u, -2}};
    for (const auto& c : cases) {
        drawn = 0;
        ds->setKeyGenerator(draws({c.draw}));
        ds->Append();
        EXPECT_EQ(ds->FieldByName(QStringLiteral("PK_ITEM")).AsLargeInt(), c.key) << c.draw;
        EXPECT_EQ(ds->FieldByName(QStringLiteral("DB")).AsInteger(), 7);
        ds->Post();
    }
}

TEST_F(KeyRulesTest, AGivenNegativeKeyIsKeptUnlessAnotherRowHasIt)
{
    auto ds = makeDataSet({{"PK_ITEM", TFieldType::ftLargeint}}, {{-9}});
    ds->OnNewRecord = [](TDataSet& d) { d.FieldByName(QStringLiteral("PK_ITEM")).setAsLargeInt(-5); };
    ds->setKeyGenerator(draws({}));
    ds->Append();
    EXPECT_EQ(ds->Fields()[0].AsLargeInt(), -5);
    EXPECT_EQ(drawn, 0u);
    ds->Post();
    // Now -5 is taken: the key is drawn again, skipping the draws that collide.
    ds->setKeyGenerator(draws({5, 9, 3000000000u}));
    ds->Append();
    EXPECT_EQ(ds->Fields()[0].AsLargeInt(), -1294967296LL);
    EXPECT_EQ(drawn, 3u);
}

// A key another row takes by an edit, and the keys of data loaded anew, are
// seen as taken; many appended rows each get a key of their own.
TEST_F(KeyRulesTest, KeysTakenByEditsReloadsAndManyAppendsAreSeen)
{
    auto ds = makeDataSet({{"PK_ITEM", TFieldType::ftLargeint}}, {{-9}});
    ds->setKeyGenerator(draws({}));
    ds->Append();
    ds->FieldByName(QStringLiteral("PK_ITEM")).setAsLargeInt(-5);
    ds->Post();
    ds->First();
    ds->Edit();
    ds->FieldByName(QStringLiteral("PK_ITEM")).setAsLargeInt(-7);
    ds->Post();
    ds->OnNewRecord = [](TDataSet& d) { d.FieldByName(QStringLiteral("PK_ITEM")).setAsLargeInt(-7); };
    drawn = 0;
    ds->setKeyGenerator(draws({7, 11}));
    ds->Append();
    EXPECT_EQ(ds->Fields()[0].AsLargeInt(), -11);
    ds->Cancel();

    auto outro = makeDataSet({{"PK_ITEM", TFieldType::ftLargeint}}, {{-3}});
    outro->OnNewRecord = [](TDataSet& d) { d.FieldByName(QStringLiteral("PK_ITEM")).setAsLargeInt(-3); };
    drawn = 0;
    outro->setKeyGenerator(draws({3, 4}));
    outro->Append();
    EXPECT_EQ(outro->Fields()[0].AsLargeInt(), -4);
    outro->Cancel();

    auto muitos = makeDataSet({{"PK_ITEM", TFieldType::ftLargeint}});
    std::vector<quint32> sorteios;
    for (quint32 i = 1; i <= 1500; ++i)
        sorteios.insert(sorteios.end(), {i, i}); // each row's first draw is the last row's key
    drawn = 0;
    muitos->setKeyGenerator(draws(sorteios));
    for (int i = 0; i < 1500; ++i) {
        muitos->Append();
        muitos->Post();
    }
    std::set<qint64> chaves;
    for (muitos->First(); !muitos->Eof(); muitos->Next())
        chaves.insert(muitos->Fields()[0].AsLargeInt());
    EXPECT_EQ(chaves.size(), 1500u);
}

TEST_F(KeyRulesTest, APositiveOrZeroKeyAndAGivenDatabaseNumberStay)
{
    TClientDataSet::setClientDbSource([] { return 7; });
    auto ds = makeDataSet({{"PK_ITEM", TFieldType::ftLargeint}, {"DB", TFieldType::ftInteger}});
    ds->OnNewRecord = [](TDataSet& d) {
        d.FieldByName(QStringLiteral("PK_ITEM")).setAsLargeInt(0);
        d.FieldByName(QStringLiteral("DB")).setAsInteger(3);
    };
    ds->setKeyGenerator(draws({}));
    ds->Append();
    EXPECT_EQ(ds->Fields()[0].AsLargeInt(), 0);
    EXPECT_EQ(ds->Fields()[1].AsInteger(), 3);
}

TEST_F(KeyRulesTest, FailuresWhileFillingTheNewRecordAreIgnored)
{
    auto ds = makeDataSet({{"PK_ITEM", TFieldType::ftLargeint}, {"DB", TFieldType::ftInteger}});
    ds->FieldByName(QStringLiteral("DB")).setReadOnly(true);
    ds->setKeyGenerator(draws({})); // every draw fails
    ds->Append();
    EXPECT_TRUE(ds->Fields()[0].IsNull());
    EXPECT_TRUE(ds->Fields()[1].IsNull());
    EXPECT_EQ(ds->State(), TDataSetState::dsInsert);
}

TEST_F(KeyRulesTest, DatabaseNumberDefaultsToMinusOne)
{
    auto ds = makeDataSet({{"DB", TFieldType::ftInteger}});
    ds->Append();
    EXPECT_EQ(ds->Fields()[0].AsInteger(), -1);
}

class OneRowProvider : public TCustomProvider {
public:
    void GetData(TClientDataSet& target) override
    {
        const TParam* p = target.Params().FindParam(QStringLiteral("DB"));
        seen = p->Value();
        seenType = p->DataType();
        seenKind = p->ParamType();
        target.FieldDefs().Add(QStringLiteral("PK_A"), TFieldType::ftLargeint);
        target.FieldDefs().Add(QStringLiteral("DB"), TFieldType::ftInteger);
    }
    int ApplyUpdates(TClientDataSet&, int) override { return 0; }
    Variant seen;
    TFieldType seenType = TFieldType::ftUnknown;
    TParamType seenKind = TParamType::ptUnknown;
};

TEST_F(KeyRulesTest, ParameterDbGetsTheClientBaseBeforeOpening)
{
    OneRowProvider provider;
    TClientDataSet ds;
    ds.setProvider(&provider);
    ds.setCommandText(QStringLiteral("select * from CONTRATOS where DB = :DB"));
    ds.Params().ParamByName(QStringLiteral("DB")).setAsString(QStringLiteral("x"));
    ds.Open();
    EXPECT_EQ(provider.seen, Variant(-1));
    EXPECT_EQ(provider.seenType, TFieldType::ftInteger);
    EXPECT_EQ(provider.seenKind, TParamType::ptInput);
    ds.Close();
    TClientDataSet::setClientDbSource([] { return 12; });
    ds.Open();
    EXPECT_EQ(provider.seen, Variant(12));
}

TEST_F(KeyRulesTest, KeyFieldsStayMarkedWhenTheirFieldsAreMadeAgain)
{
    OneRowProvider provider;
    TClientDataSet ds;
    ds.setProvider(&provider);
    ds.setCommandText(QStringLiteral("select * from T where DB = :DB"));
    for (int i = 0; i < 2; ++i) {
        ds.Open();
        EXPECT_EQ(ds.FieldByName(QStringLiteral("PK_A")).ProviderFlags(), kKeyFlags) << i;
        EXPECT_EQ(ds.FieldByName(QStringLiteral("DB")).ProviderFlags(), kKeyFlags) << i;
        ds.Close();
    }
}

TEST_F(KeyRulesTest, AKeyLeftOutOfThePersistentFieldsIsAdded)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("NOME"), TFieldType::ftString, 10);
    ds.FieldDefs().Add(QStringLiteral("PK_X"), TFieldType::ftLargeint);
    ds.AddField(QStringLiteral("NOME"), TFieldType::ftString, 10);
    ds.CreateDataSet();
    ASSERT_NE(ds.FindField(QStringLiteral("PK_X")), nullptr);
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("PK_X")).ProviderFlags().testFlag(TProviderFlag::pfInKey));
    ds.setKeyGenerator([] { return 8u; });
    ds.AppendRecord({"a"});
    EXPECT_EQ(ds.FieldByName(QStringLiteral("PK_X")).AsLargeInt(), -8);
}

} // namespace DatasetKeyRulesTest_
