#include "DatasetTestUtil.h"

#include "platform/base/Exception.h"
#include "platform/text/Format.h"
#include "platform/text/Regional.h"

#include <gtest/gtest.h>

#include <cstring>

namespace DatasetFieldTest_ {

Decimal D(const char* s)
{
    return *Decimal::parse(QString::fromLatin1(s));
}

class FieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ds = makeDataSet({{"NOME", TFieldType::ftString, 5},
                          {"QTD", TFieldType::ftInteger},
                          {"PESO", TFieldType::ftFloat},
                          {"VALOR", TFieldType::ftCurrency},
                          {"TAXA", TFieldType::ftBCD, 2},
                          {"DATA", TFieldType::ftDate},
                          {"MOMENTO", TFieldType::ftDateTime},
                          {"ATIVO", TFieldType::ftBoolean},
                          {"PEQ", TFieldType::ftSmallint}});
        ds->Append();
    }
    TField& f(const char* name) { return ds->FieldByName(QString::fromLatin1(name)); }
    std::unique_ptr<TClientDataSet> ds;
};

TEST_F(FieldTest, TextsFollowTheRegionalRules)
{
    f("PESO").setAsFloat(1234.5);
    f("VALOR").setAsCurrency(D("1234.5"));
    f("DATA").setAsDate(QDate(2024, 1, 31));
    f("MOMENTO").setAsDateTime(Regional::makeDateTime(QDate(2024, 2, 1), QTime(8, 5, 0)));
    f("ATIVO").setAsBoolean(true);
    EXPECT_EQ(f("PESO").AsString(), "1234,5");
    EXPECT_EQ(f("VALOR").AsString(), "1234,5");
    EXPECT_EQ(f("DATA").AsString(), "31/01/2024");
    EXPECT_EQ(f("MOMENTO").AsString(), "01/02/2024 08:05:00");
    EXPECT_EQ(f("ATIVO").AsString(), "True");
    EXPECT_EQ(f("QTD").AsString(), "");
}

TEST_F(FieldTest, TextSetOnTypedFieldsIsReadRegionally)
{
    f("QTD").setAsString(" 42 ");
    f("PESO").setAsString("1,25");
    f("TAXA").setAsString("10,555");
    f("DATA").setAsString("05/03/2023");
    f("ATIVO").setAsString("false");
    EXPECT_EQ(f("QTD").Value(), Variant(42));
    EXPECT_DOUBLE_EQ(f("PESO").AsFloat(), 1.25);
    EXPECT_EQ(f("TAXA").AsBCD().toString(), "10.56"); // rescaled half away from zero
    EXPECT_EQ(f("DATA").AsDate(), QDate(2023, 3, 5));
    EXPECT_FALSE(f("ATIVO").AsBoolean());
}

TEST_F(FieldTest, EmptyTextGivesNullOnNonTextFieldsOnly)
{
    const struct {
        const char* name;
        const char* text;
    } cases[] = {{"QTD", "1"},         {"PESO", "1,5"},      {"VALOR", "2"},   {"TAXA", "3"},
                 {"DATA", "01/01/2024"}, {"MOMENTO", "01/01/2024"}, {"ATIVO", "True"}};
    for (const auto& c : cases) {
        f(c.name).setAsString(QString::fromLatin1(c.text));
        ASSERT_FALSE(f(c.name).IsNull()) << c.name;
        f(c.name).setAsString(QStringLiteral("  "));
        EXPECT_TRUE(f(c.name).IsNull()) << c.name;
    }
    f("NOME").setAsString(QString());
    EXPECT_FALSE(f("NOME").IsNull());
    EXPECT_EQ(f("NOME").Value().type(), Variant::Type::String);
}

TEST_F(FieldTest, ValuesAreStoredInTheFieldsStorageKind)
{
    f("QTD").setValue(Variant(7.6));
    f("PESO").setValue(Variant(3));
    f("VALOR").setValue(Variant(2.5));
    f("TAXA").setValue(Variant(D("-0.125")));
    f("DATA").setValue(Variant(Regional::makeDateTime(QDate(2024, 5, 6), QTime(10, 0))));
    f("NOME").setValue(Variant(123));
    EXPECT_EQ(f("QTD").Value().type(), Variant::Type::Int);
    EXPECT_EQ(f("QTD").AsInteger(), 8);
    EXPECT_EQ(f("PESO").Value().type(), Variant::Type::Float);
    EXPECT_EQ(f("VALOR").Value().decimalValue().toString(), "2.5000");
    EXPECT_EQ(f("TAXA").Value().decimalValue().toString(), "-0.13");
    EXPECT_EQ(f("DATA").Value(), Variant(QDate(2024, 5, 6)));
    EXPECT_EQ(f("NOME").Value(), Variant("123"));
}

TEST_F(FieldTest, LongTextIsCutToTheFieldSize)
{
    f("NOME").setAsString(QStringLiteral("ABCDEFGH"));
    EXPECT_EQ(f("NOME").AsString(), "ABCDE");
}

// The error says, in Portuguese, what the text is not and which field refused it.
TEST_F(FieldTest, BadTextRaisesTheConversionError)
{
    const struct {
        const char* campo;
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {"QTD", "abc", "'abc' não é um número inteiro válido no campo QTD"},
        {"PESO", "1.5", "'1.5' não é um número válido (vírgula decimal, sem separador de milhar) no campo PESO"},
        {"DATA", "31/02/2024", "'31/02/2024' não é uma data válida (dd/mm/aaaa) no campo DATA"},
        {"DATA", "32132026", "'32132026' não é uma data válida (dd/mm/aaaa) no campo DATA"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        try {
            f(c.campo).setAsString(QString::fromUtf8(c.texto));
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        }
        EXPECT_TRUE(f(c.campo).IsNull());
    }
    // The same check without writing, as an import makes it before touching a row.
    EXPECT_THROW(f("DATA").storageOf(Variant(QStringLiteral("32/13/2026"))), EConvertError);
    EXPECT_EQ(f("DATA").storageOf(Variant(QStringLiteral("01/02/2026"))), Variant(QDate(2026, 2, 1)));
    EXPECT_TRUE(f("DATA").IsNull());
}

TEST_F(FieldTest, IntegerRangeIsChecked)
{
    EXPECT_THROW(f("PEQ").setAsInteger(40000), EDatabaseError);
    EXPECT_THROW(f("QTD").setAsLargeInt(qint64(1) << 40), EDatabaseError);
    f("PEQ").setAsInteger(-32768);
    EXPECT_EQ(f("PEQ").AsInteger(), -32768);
}

TEST_F(FieldTest, ValidationCanRefuseAValueAndChangeFollowsAcceptedOnes)
{
    int changes = 0;
    f("QTD").OnValidate = [](TField& fld) {
        if (fld.AsInteger() < 0)
            throw EDatabaseError(QStringLiteral("negativo"));
    };
    f("QTD").OnChange = [&](TField&) { ++changes; };
    f("QTD").setAsInteger(5);
    EXPECT_THROW(f("QTD").setAsInteger(-1), EDatabaseError);
    EXPECT_EQ(f("QTD").AsInteger(), 5);
    EXPECT_EQ(changes, 1);
}

TEST_F(FieldTest, DisplayTextUsesFormatsCurrencyAndBooleanTexts)
{
    f("PESO").setAsFloat(1234.567);
    f("PESO").setDisplayFormat(QStringLiteral("#,0.00"));
    f("VALOR").setAsCurrency(D("-1234.5"));
    f("DATA").setAsDate(QDate(2024, 3, 9));
    f("DATA").setDisplayFormat(QStringLiteral("mm/yyyy"));
    f("ATIVO").setDisplayValues(QStringLiteral("Sim;Não"));
    f("ATIVO").setAsString(QStringLiteral("Não"));
    EXPECT_EQ(f("PESO").DisplayText(), "1.234,57");
    EXPECT_EQ(f("VALOR").DisplayText(), "-R$ 1.234,50");
    EXPECT_EQ(f("DATA").DisplayText(), "03/2024");
    EXPECT_EQ(f("ATIVO").DisplayText(), "Não");
    EXPECT_FALSE(f("ATIVO").AsBoolean());
}

TEST(FormatFloat, PatternsOfTheSuite)
{
    struct Case {
        const char* pattern;
        const char* value;
        const char* out;
    } cases[] = {
        {"#,0.00;-#,0.00", "1234567.891", "1.234.567,89"},
        {"#,0.00;-#,0.00", "-0.5", "-0,50"},
        {"#,0.00;-#,0.00", "-0.004", "0,00"},
        {"#,0.00%;-#,0.00%", "12.345", "12,35%"},
        {"0.00", "2.675", "2,68"},
        {"000", "7", "007"},
        {"#.##", "0.5", ",5"},
        {"#,##0", "999999", "999.999"},
        {"0.0#", "3.1", "3,1"},
        {"0.0#", "3.147", "3,15"},
        {"\"R$ \"#,0.00", "10", "R$ 10,00"},
        {"0;(0);zero", "0", "zero"},
        {"0;(0)", "-3", "(3)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Regional::FormatDecimal(QString::fromUtf8(c.pattern), D(c.value)), QString::fromUtf8(c.out))
            << c.pattern << " " << c.value;
    // The double nearest 2.675 lies just below the tie; the exact decimal does not.
    EXPECT_EQ(Regional::FormatFloat(QStringLiteral("0.00"), 2.675), "2,67");
    EXPECT_EQ(Regional::FormatDecimal(QStringLiteral("0.00"), D("2.675")), "2,68");
    EXPECT_EQ(Regional::FormatFloat(QString(), 1234.5), "1234,5");
}

TEST(FormatDateTime, DateAndTimePatterns)
{
    QDateTime dt = Regional::makeDateTime(QDate(2024, 3, 9), QTime(14, 7, 5));
    EXPECT_EQ(Regional::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), dt), "09/03/2024 14:07:05");
    EXPECT_EQ(Regional::FormatDateTime(QStringLiteral("d/m/yy"), dt), "9/3/24");
    EXPECT_EQ(Regional::FormatDateTime(QStringLiteral("hh:mm"), dt), "14:07");
    EXPECT_EQ(Regional::FormatDateTime(QStringLiteral("dddd, d 'de' mmmm"), dt), "sábado, 9 de março");
}

TEST_F(FieldTest, FloatValuesReadAsDecimalsOfAnySize)
{
    const struct {
        double value;
        const char* expected;
    } cases[] = {{1.25, "1.25"}, {9.5, "9.5"}, {1234567.89, "1234567.89"}, {-98765432109.5, "-98765432109.5"}, {0.0, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        f("PESO").setAsFloat(c.value);
        EXPECT_EQ(f("PESO").AsBCD().toString(), c.expected);
    }
}

TEST(FieldLength, ATextLongerThanATableColumnIsRefusedNamingTheField)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("NOME"), TFieldType::ftString, 5).setOrigin(QStringLiteral("ITENS"), QStringLiteral("NOME"));
    ds.FieldDefs().Add(QStringLiteral("MEMO"), TFieldType::ftString, 5);
    ds.CreateDataSet();
    ds.Append();
    TField& nome = ds.FieldByName(QStringLiteral("NOME"));
    nome.setAsString(QStringLiteral("ABCDE"));
    try {
        nome.setAsString(QStringLiteral("ABCDEF"));
        ADD_FAILURE() << "cut to " << nome.AsString().toStdString();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("O campo NOME aceita no máximo 5 caracteres; o texto informado tem 6."));
    }
    EXPECT_EQ(nome.AsString(), "ABCDE");
    // A column of the dataset's own keeps the platform's cut.
    ds.FieldByName(QStringLiteral("MEMO")).setAsString(QStringLiteral("ABCDEF"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("MEMO")).AsString(), "ABCDE");
}

TEST(FieldNames, AFieldIsFoundByItsNameInAnyLetterCase)
{
    TClientDataSet ds;
    for (const char* nome : {"CODIGO", "AÇÃO", "Valor_Total", "DATA"})
        ds.FieldDefs().Add(QString::fromUtf8(nome), TFieldType::ftString, 10);
    ds.CreateDataSet();
    const struct {
        const char* pedido;
        int campo; // -1: none
    } casos[] = {
        {"CODIGO", 0},  {"codigo", 0},     {"CoDiGo", 0},      {"ação", 1}, {"AçÃo", 1},
        {"AÇÃO", 1},    {"VALOR_TOTAL", 2}, {"valor_total", 2}, {"data", 3}, {"CODIG", -1},
        {"CODIGOS", -1}, {"VALOR-TOTAL", -1}, {"ACAO", -1},      {"", -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        const QString pedido = QString::fromUtf8(c.pedido);
        TField* esperado = c.campo < 0 ? nullptr : &ds.Fields()[c.campo];
        EXPECT_EQ(ds.FindField(pedido), esperado);
        // The same name as Latin-1 text, as writers pass their literals.
        const QByteArray latin1 = pedido.toLatin1();
        EXPECT_EQ(ds.FindField(QLatin1StringView(latin1)), esperado);
        if (!esperado) {
            EXPECT_THROW(ds.FieldByName(pedido), EDatabaseError);
            EXPECT_THROW(ds.FieldByName(QLatin1StringView(latin1)), EDatabaseError);
        }
    }
}

TEST(FieldNames, ANameRewrittenInThePlaceOfAnotherFindsItsOwnField)
{
    // Writers look names up by the address of their text: a text written
    // over with another name of the same size, a long name among them, is
    // found as a first lookup finds it.
    TClientDataSet ds;
    const QString longo = QStringLiteral("VALOR_DA_PARCELA_LIQUIDADA_NO_MES_DE_REFERENCIA_A");
    QString outroLongo = longo;
    outroLongo.back() = u'B';
    for (const QString& nome : {QStringLiteral("CODIGO"), QStringLiteral("FONTES"), longo, outroLongo})
        ds.FieldDefs().Add(nome, TFieldType::ftString, 10);
    ds.CreateDataSet();
    char texto[64] = {};
    QString nome(longo.size(), u' ');
    const auto pede = [&](const QString& pedido) {
        std::memset(texto, 0, sizeof texto);
        std::memcpy(texto, pedido.toLatin1().constData(), size_t(pedido.size()));
        TField* porLatin1 = ds.FindField(QLatin1StringView(texto, pedido.size()));
        nome.resize(pedido.size());
        for (qsizetype i = 0; i < pedido.size(); ++i)
            nome[i] = pedido[i]; // written in place: the text keeps its address
        EXPECT_EQ(ds.FindField(nome), porLatin1);
        return porLatin1;
    };
    const struct {
        QString pedido;
        int campo; // -1: none
    } casos[] = {
        {QStringLiteral("CODIGO"), 0}, {QStringLiteral("FONTES"), 1}, {QStringLiteral("codigo"), 0},
        {QStringLiteral("CODIGA"), -1}, {QStringLiteral("fontes"), 1}, {longo, 2},
        {outroLongo, 3}, {longo.toLower(), 2}, {QStringLiteral("CODIGO"), 0},
    };
    for (int volta = 0; volta < 2; ++volta)
        for (const auto& c : casos) {
            SCOPED_TRACE(c.pedido.toStdString());
            EXPECT_EQ(pede(c.pedido), c.campo < 0 ? nullptr : &ds.Fields()[c.campo]);
        }
}

TEST(FieldNames, AColumnDefinitionIsFoundByItsNameInAnyLetterCaseTheFirstOfTwo)
{
    TFieldDefs defs;
    for (const char* nome : {"CODIGO", "AÇÃO", "Valor_Total", "codigo", "ANTIGO", "\u212A"})
        defs.Add(QString::fromUtf8(nome), TFieldType::ftString, 10);
    // A renamed column is found under its new name only.
    defs[4].setName(QStringLiteral("Novo"));
    const struct {
        const char* pedido;
        int coluna; // -1: none
    } casos[] = {
        {"CODIGO", 0}, {"codigo", 0},      {"ação", 1},  {"AçÃo", 1},   {"VALOR_TOTAL", 2}, {"NOVO", 4},
        {"novo", 4},   {"ANTIGO", -1},     {"k", 5},     {"K", 5},      {"CODIG", -1},      {"CODIGOS", -1},
        {"ACAO", -1},  {"VALOR-TOTAL", -1}, {"", -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        EXPECT_EQ(defs.IndexOf(QString::fromUtf8(c.pedido)), c.coluna);
    }
}

} // namespace DatasetFieldTest_
