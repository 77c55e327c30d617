#include "platform/dataset/TDataSetJson.h"

#include "platform/base/Exception.h"
#include "platform/dataset/TClientDataSet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace DataSetJsonTest_ {

// A folder table as the file browser declares it.
struct DataSetJsonPastas : ::testing::Test {
    TClientDataSet t;
    void SetUp() override
    {
        t.AddField(QStringLiteral("COD_PAS"), TFieldType::ftLargeint);
        t.AddField(QStringLiteral("DESCR_PAS"), TFieldType::ftString, 150);
        t.AddField(QStringLiteral("FILE_SIZE_PAS"), TFieldType::ftInteger);
        t.AddField(QStringLiteral("RAIZ_PAS"), TFieldType::ftString, 1);
        t.AddField(QStringLiteral("DTA_INC_PAS"), TFieldType::ftTimeStamp);
        t.AddField(QStringLiteral("OCULTO"), TFieldType::ftBoolean);
        t.AddField(QStringLiteral("error"), TFieldType::ftString, 1000).setVisible(false);
        t.CreateDataSet();
    }
    static QJsonValue json(const char* text) { return QJsonValue(QJsonDocument::fromJson(text).object()); }
};

TEST_F(DataSetJsonPastas, AnObjectIsOneRowWithKeysMatchedToTheFieldNames)
{
    TDataSetJson::Carregar(t, json(R"({"cod_pas": 12, "Descr_Pas": "Notas Fiscais", "file_size_pas": "5",
        "raiz_pas": null, "dta_inc_pas": "2024-03-01T08:30:15.250", "oculto": true, "desconhecida": "x"})"));
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName(QStringLiteral("COD_PAS")).AsLargeInt(), 12);
    EXPECT_EQ(t.FieldByName(QStringLiteral("DESCR_PAS")).AsString(), QStringLiteral("Notas Fiscais"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("FILE_SIZE_PAS")).AsInteger(), 5);
    EXPECT_TRUE(t.FieldByName(QStringLiteral("RAIZ_PAS")).IsNull());
    EXPECT_EQ(t.FieldByName(QStringLiteral("DTA_INC_PAS")).AsDateTime(),
              QDateTime(QDate(2024, 3, 1), QTime(8, 30, 15, 250), Qt::UTC));
    EXPECT_TRUE(t.FieldByName(QStringLiteral("OCULTO")).AsBoolean());
}

TEST_F(DataSetJsonPastas, AnArrayAppendsOneRowPerObjectAfterTheRowsThere)
{
    t.AppendRecord({Variant(qint64(1)), Variant("Raiz")});
    TDataSetJson::Carregar(t, QStringLiteral(R"([{"cod_pas": 2, "descr_pas": "A"}, 7, {"cod_pas": 3, "descr_pas": "B"}])"));
    ASSERT_EQ(t.RecordCount(), 3);
    t.Last();
    EXPECT_EQ(t.FieldByName(QStringLiteral("DESCR_PAS")).AsString(), QStringLiteral("B"));
}

TEST_F(DataSetJsonPastas, AClosedTableWithItsFieldsIsOpenedForTheRows)
{
    t.Close();
    TDataSetJson::Carregar(t, QStringLiteral(R"({"cod_pas": 9})"));
    ASSERT_TRUE(t.Active());
    EXPECT_EQ(t.FieldByName(QStringLiteral("COD_PAS")).AsLargeInt(), 9);
}

TEST_F(DataSetJsonPastas, BadInputRaisesAndAddsNoRow)
{
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"not JSON", QStringLiteral("{cod_pas: ")},
        {"text in a number field", QStringLiteral(R"({"cod_pas": "doze"})")},
        {"a fraction in an integer field", QStringLiteral(R"({"cod_pas": 1.5})")},
        {"a date that is no date", QStringLiteral(R"({"dta_inc_pas": "ontem"})")},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(TDataSetJson::Carregar(t, c.text), Exception) << c.what;
        EXPECT_EQ(t.RecordCount(), 0) << c.what;
        EXPECT_EQ(t.State(), TDataSetState::dsBrowse) << c.what;
    }
}

TEST_F(DataSetJsonPastas, BlankTextLoadsNothing)
{
    TDataSetJson::Carregar(t, QStringLiteral("  "));
    EXPECT_EQ(t.RecordCount(), 0);
}

TEST_F(DataSetJsonPastas, TheCurrentRowBecomesAnObjectWithLowerCaseKeysAndNoHiddenField)
{
    t.Append();
    t.FieldByName(QStringLiteral("COD_PAS")).setAsLargeInt(4102444800123);
    t.FieldByName(QStringLiteral("DESCR_PAS")).setAsString(QStringLiteral("Relatórios"));
    t.FieldByName(QStringLiteral("FILE_SIZE_PAS")).setAsInteger(5);
    t.FieldByName(QStringLiteral("OCULTO")).setAsBoolean(false);
    t.FieldByName(QStringLiteral("error")).setAsString(QStringLiteral("x"));
    t.Post();
    const QJsonObject o = TDataSetJson::RegistroParaJson(t);
    EXPECT_EQ(o.value(QLatin1String("cod_pas")).toInteger(), 4102444800123);
    EXPECT_EQ(o.value(QLatin1String("descr_pas")).toString(), QStringLiteral("Relatórios"));
    EXPECT_EQ(o.value(QLatin1String("file_size_pas")).toInt(), 5);
    EXPECT_TRUE(o.value(QLatin1String("raiz_pas")).isNull());
    EXPECT_FALSE(o.value(QLatin1String("oculto")).toBool(true));
    EXPECT_FALSE(o.contains(QLatin1String("error")));
    EXPECT_FALSE(o.contains(QLatin1String("COD_PAS")));
}

TEST_F(DataSetJsonPastas, ADateTimeGoesOutAndComesBackTheSame)
{
    const QDateTime when(QDate(2023, 12, 31), QTime(23, 59, 1), Qt::UTC);
    t.Append();
    t.FieldByName(QStringLiteral("DTA_INC_PAS")).setAsDateTime(when);
    t.Post();
    const QJsonObject o = TDataSetJson::RegistroParaJson(t);
    t.EmptyDataSet();
    TDataSetJson::Carregar(t, QJsonValue(o));
    EXPECT_EQ(t.FieldByName(QStringLiteral("DTA_INC_PAS")).AsDateTime(), when);
}

TEST(DataSetJson, ATableWithoutFieldsTakesThemFromTheFirstObject)
{
    TClientDataSet t;
    TDataSetJson::Carregar(t, QStringLiteral(R"([{"cod_arq": 7, "nome_arq": "ata.pdf", "tamanho": 1.5, "ok": true},
                                                 {"cod_arq": 8, "nome_arq": "b.pdf", "extra": 1}])"));
    ASSERT_TRUE(t.Active());
    ASSERT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.FieldByName(QStringLiteral("COD_ARQ")).DataType(), TFieldType::ftLargeint);
    EXPECT_EQ(t.FieldByName(QStringLiteral("TAMANHO")).DataType(), TFieldType::ftFloat);
    EXPECT_EQ(t.FieldByName(QStringLiteral("OK")).DataType(), TFieldType::ftBoolean);
    EXPECT_EQ(t.FindField(QStringLiteral("EXTRA")), nullptr);
    t.First();
    EXPECT_EQ(t.FieldByName(QStringLiteral("nome_arq")).AsString(), QStringLiteral("ata.pdf"));
}

} // namespace DataSetJsonTest_
