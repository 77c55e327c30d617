#include "platform/base/Exception.h"
#include "platform/dataset/DataPacket.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/testkit/Printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace DataPacketTest_ {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

DataPacketField field(const char* name, TFieldType type, int size = 0, int decimals = 0)
{
    DataPacketField f;
    f.name = QString::fromLatin1(name);
    f.type = type;
    f.size = size;
    f.decimals = decimals;
    return f;
}

QDateTime wallClock(int y, int mo, int d, int h, int mi, int s, int ms)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

// The error log as the generators save it.
DataPacket logPacket()
{
    DataPacket p;
    p.fields = {field("STATUS", TFieldType::ftString, 11),     field("TIPOARQUIVO", TFieldType::ftString, 50),
                field("ARQUIVO", TFieldType::ftString, 50),    field("REGISTRO", TFieldType::ftInteger),
                field("DESCRICAO", TFieldType::ftString, 5000), field("RESOLVER", TFieldType::ftString, 5000),
                field("DATA", TFieldType::ftDate),             field("HORA", TFieldType::ftTime)};
    return p;
}

// One field of every type, a full row, a row of nulls and a row of awkward values.
DataPacket everyTypePacket()
{
    DataPacket p;
    p.fields = {field("S", TFieldType::ftString, 40),
                field("FC", TFieldType::ftFixedChar, 11),
                field("WS", TFieldType::ftWideString, 30),
                field("I2", TFieldType::ftSmallint),
                field("I4", TFieldType::ftInteger),
                field("I8", TFieldType::ftLargeint),
                field("AI", TFieldType::ftAutoInc),
                field("B", TFieldType::ftBoolean),
                field("F", TFieldType::ftFloat),
                field("C", TFieldType::ftCurrency),
                field("BCD", TFieldType::ftBCD, 15, 2),
                field("FMT", TFieldType::ftFMTBcd, 18, 6),
                field("D", TFieldType::ftDate),
                field("T", TFieldType::ftTime),
                field("DT", TFieldType::ftDateTime),
                field("TS", TFieldType::ftTimeStamp),
                field("M", TFieldType::ftMemo),
                field("WM", TFieldType::ftWideMemo),
                field("BL", TFieldType::ftBlob)};
    p.fields[1].required = true;
    p.fields[6].readOnly = true;
    p.fields[4].params.push_back({QStringLiteral("PROVFLAGS"), QStringLiteral("7"), QStringLiteral("i4"), true});
    p.params = {{QStringLiteral("LCID"), QStringLiteral("1046")}};

    DataPacketRow full;
    full.values = {Variant(u8("Ação – “São João” € 10")),
                   Variant(u8("ERRO")),
                   Variant(u8("Conceição")),
                   Variant(qint64(-32768)),
                   Variant(qint64(2147483647)),
                   Variant(qint64(-9223372036854775807LL)),
                   Variant(qint64(17)),
                   Variant(true),
                   Variant(0.1),
                   Variant(Decimal(9223372036854775807LL, 4)),
                   Variant(Decimal(-123456789012345LL, 2)),
                   Variant(Decimal(1234567890123LL, 6)),
                   Variant(QDate(1899, 12, 30)),
                   Variant(QTime(23, 59, 59, 999)),
                   Variant(wallClock(2026, 2, 28, 13, 4, 5, 67)),
                   Variant(wallClock(2000, 1, 1, 0, 0, 0, 0)),
                   Variant(u8("linha 1\r\nlinha 2\tÁ €")),
                   Variant(u8("wide ő 日本")),
                   Variant(QByteArray("\x00\x01\xff\r\n", 5))};
    DataPacketRow nulls;
    nulls.values.resize(p.fields.size());
    DataPacketRow odd;
    odd.values = {Variant(u8("a & b < c > d \"e\" 'f'\r\n\tg")),
                  Variant(QString(u8(""))),
                  Variant(),
                  Variant(qint64(0)),
                  Variant(qint64(-1)),
                  Variant(qint64(0)),
                  Variant(qint64(1)),
                  Variant(false),
                  Variant(-1.5e-7),
                  Variant(Decimal(-1, 4)),
                  Variant(Decimal(0, 2)),
                  Variant(Decimal(-5, 6)),
                  Variant(QDate(9999, 12, 31)),
                  Variant(QTime(0, 0)),
                  Variant(wallClock(1899, 12, 30, 0, 0, 0, 0)),
                  Variant(wallClock(2026, 12, 31, 23, 59, 59, 999)),
                  Variant(QString(u8(""))),
                  Variant(QString(u8(""))),
                  Variant(QByteArray())};
    p.rows = {full, nulls, odd};
    return p;
}

void expectSameFields(const DataPacket& a, const DataPacket& b)
{
    ASSERT_EQ(a.fields.size(), b.fields.size());
    for (size_t i = 0; i < a.fields.size(); ++i) {
        SCOPED_TRACE(a.fields[i].name.toStdString());
        EXPECT_EQ(a.fields[i].name, b.fields[i].name);
        EXPECT_EQ(a.fields[i].type, b.fields[i].type);
        EXPECT_EQ(a.fields[i].size, b.fields[i].size);
        EXPECT_EQ(a.fields[i].decimals, b.fields[i].decimals);
        EXPECT_EQ(a.fields[i].required, b.fields[i].required);
        EXPECT_EQ(a.fields[i].readOnly, b.fields[i].readOnly);
        EXPECT_EQ(a.fields[i].extraAttributes, b.fields[i].extraAttributes);
        ASSERT_EQ(a.fields[i].params.size(), b.fields[i].params.size());
        for (size_t k = 0; k < a.fields[i].params.size(); ++k) {
            EXPECT_EQ(a.fields[i].params[k].name, b.fields[i].params[k].name);
            EXPECT_EQ(a.fields[i].params[k].value, b.fields[i].params[k].value);
            EXPECT_EQ(a.fields[i].params[k].type, b.fields[i].params[k].type);
            EXPECT_EQ(a.fields[i].params[k].roundtrip, b.fields[i].params[k].roundtrip);
        }
    }
}

// Same values and the same kinds: an empty text must not come back null, nor a date as a date-time.
void expectSameRows(const std::vector<DataPacketRow>& a, const std::vector<DataPacketRow>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t r = 0; r < a.size(); ++r) {
        EXPECT_EQ(a[r].rowState, b[r].rowState) << "row " << r;
        ASSERT_EQ(a[r].values.size(), b[r].values.size());
        for (size_t i = 0; i < a[r].values.size(); ++i) {
            EXPECT_EQ(a[r].values[i].type(), b[r].values[i].type()) << "row " << r << " value " << i;
            EXPECT_EQ(a[r].values[i], b[r].values[i]) << "row " << r << " value " << i;
        }
    }
}

// A hand-made packet: the declaration, then one line of body.
QByteArray packet(const QByteArray& fields, const QByteArray& rows, const QByteArray& params = "<PARAMS/>",
                  const QByteArray& declaration = "<?xml version=\"1.0\" standalone=\"yes\"?>")
{
    return declaration + "  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>" + fields + "</FIELDS>" + params
         + "</METADATA><ROWDATA>" + rows + "</ROWDATA></DATAPACKET>";
}

QString messageOf(const QByteArray& xml)
{
    try {
        DataPacket::fromXml(xml);
    } catch (const EDatabaseError& e) {
        return e.Message();
    }
    return QStringLiteral("(no error)");
}


// ---------------------------------------------------------------- writing

TEST(DataPacketWrite, GoldenErrorLog)
{
    DataPacket p = logPacket();
    DataPacketRow row;
    row.values = {Variant(u8("ERRO")),
                  Variant(u8("(10) CÓDIGO DO FUNDO")),
                  Variant(u8("EMP")),
                  Variant(qint64(3)),
                  Variant(u8("NÃO INFORMADO.")),
                  Variant(u8("Cadastro > \"Fundos\" & Contas\r\nItem – 2")),
                  Variant(QDate(2026, 1, 15)),
                  Variant(QTime(9, 5, 7, 250))};
    DataPacketRow empty;
    empty.values = {Variant(u8("ADVERTENCIA")), Variant(), Variant(QString(u8(""))), Variant(qint64(0)),
                    Variant(),                  Variant(), Variant(),               Variant()};
    p.rows = {row, empty};

    const QByteArray expected =
        "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"STATUS\" fieldtype=\"string\" WIDTH=\"11\"/>"
        "<FIELD attrname=\"TIPOARQUIVO\" fieldtype=\"string\" WIDTH=\"50\"/>"
        "<FIELD attrname=\"ARQUIVO\" fieldtype=\"string\" WIDTH=\"50\"/>"
        "<FIELD attrname=\"REGISTRO\" fieldtype=\"i4\"/>"
        "<FIELD attrname=\"DESCRICAO\" fieldtype=\"string\" WIDTH=\"5000\"/>"
        "<FIELD attrname=\"RESOLVER\" fieldtype=\"string\" WIDTH=\"5000\"/>"
        "<FIELD attrname=\"DATA\" fieldtype=\"date\"/>"
        "<FIELD attrname=\"HORA\" fieldtype=\"time\"/>"
        "</FIELDS><PARAMS/></METADATA><ROWDATA>"
        "<ROW STATUS=\"ERRO\" TIPOARQUIVO=\"(10) C\xd3" "DIGO DO FUNDO\" ARQUIVO=\"EMP\" REGISTRO=\"3\""
        " DESCRICAO=\"N\xc3O INFORMADO.\""
        " RESOLVER=\"Cadastro &gt; &quot;Fundos&quot; &amp; Contas&#13;&#10;Item \x96 2\""
        " DATA=\"20260115\" HORA=\"09:05:07250\"/>"
        "<ROW STATUS=\"ADVERTENCIA\" ARQUIVO=\"\" REGISTRO=\"0\"/>"
        "</ROWDATA></DATAPACKET>";
    EXPECT_EQ(p.toXml(), expected);

    p.rows.clear();
    EXPECT_TRUE(p.toXml().endsWith("</FIELDS><PARAMS/></METADATA><ROWDATA></ROWDATA></DATAPACKET>"));
}

TEST(DataPacketWrite, GoldenFieldAttributesParamsAndChangeLog)
{
    DataPacket p;
    p.fields = {field("ID", TFieldType::ftAutoInc), field("NOME", TFieldType::ftWideString, 20),
                field("VALOR", TFieldType::ftBCD, 15, 2), field("TAXA", TFieldType::ftFMTBcd, 19, 8),
                field("PRECO", TFieldType::ftCurrency), field("COD", TFieldType::ftFixedChar, 3),
                field("OBS", TFieldType::ftMemo), field("QUANDO", TFieldType::ftTimeStamp)};
    p.fields[0].readOnly = true;
    p.fields[0].required = true;
    p.fields[0].params.push_back({QStringLiteral("PROVFLAGS"), QStringLiteral("7"), QStringLiteral("i4"), true});
    p.params = {{QStringLiteral("CHANGE_LOG"), QStringLiteral("1 0 4")}, {QStringLiteral("LCID"), QStringLiteral("1046")}};
    DataPacketRow row;
    row.rowState = RowState::Inserted;
    row.values = {Variant(qint64(1)), Variant(u8("Zé")), Variant(Decimal(1250, 2)), Variant(Decimal(5, 8)),
                  Variant(Decimal(70000, 4)), Variant(u8("AB ")), Variant(u8("ação")),
                  Variant(wallClock(2026, 3, 1, 8, 0, 0, 0))};
    p.rows = {row};

    const QByteArray expected =
        "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"ID\" fieldtype=\"i4\" readonly=\"true\" required=\"true\" SUBTYPE=\"Autoinc\">"
        "<PARAM Name=\"PROVFLAGS\" Value=\"7\" Type=\"i4\" Roundtrip=\"True\"/></FIELD>"
        "<FIELD attrname=\"NOME\" fieldtype=\"string.uni\" WIDTH=\"40\"/>"
        "<FIELD attrname=\"VALOR\" fieldtype=\"fixed\" DECIMALS=\"2\" WIDTH=\"15\"/>"
        "<FIELD attrname=\"TAXA\" fieldtype=\"fixedFMT\" DECIMALS=\"8\" WIDTH=\"19\"/>"
        "<FIELD attrname=\"PRECO\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>"
        "<FIELD attrname=\"COD\" fieldtype=\"string\" SUBTYPE=\"FixedChar\" WIDTH=\"3\"/>"
        "<FIELD attrname=\"OBS\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\"/>"
        "<FIELD attrname=\"QUANDO\" fieldtype=\"SQLdateTime\"/>"
        "</FIELDS><PARAMS CHANGE_LOG=\"1 0 4\" LCID=\"1046\"/></METADATA><ROWDATA>"
        "<ROW RowState=\"4\" ID=\"1\" NOME=\"Z\xe9\" VALOR=\"12.5\" TAXA=\"0.00000005\" PRECO=\"7\" COD=\"AB \""
        " OBS=\"Yefjbw==\" QUANDO=\"20260301T08:00:00000\"/>"
        "</ROWDATA></DATAPACKET>";
    EXPECT_EQ(p.toXml(), expected);
}

TEST(DataPacketWrite, EncodingIsCp1252UnlessATextNeedsMore)
{
    DataPacket p = logPacket();
    DataPacketRow row;
    row.values.resize(p.fields.size());
    row.values[0] = Variant(u8("€ – ç"));
    p.rows = {row};
    const QByteArray cp = p.toXml();
    EXPECT_TRUE(cp.startsWith("<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\">"));
    EXPECT_TRUE(cp.contains("STATUS=\"\x80 \x96 \xe7\""));

    // One character outside CP1252 makes the whole file UTF-8, declared; nothing is replaced.
    p.rows[0].values[4] = Variant(u8("a ≥ b"));
    const QByteArray utf8 = p.toXml();
    EXPECT_TRUE(utf8.startsWith(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\">"));
    EXPECT_TRUE(utf8.contains("STATUS=\"\xe2\x82\xac \xe2\x80\x93 \xc3\xa7\""));
    EXPECT_TRUE(utf8.contains("DESCRICAO=\"a \xe2\x89\xa5 b\""));
    expectSameRows(DataPacket::fromXml(utf8).rows, p.rows);
}

TEST(DataPacketWrite, NumbersAndTimesInThePacketForm)
{
    DataPacket p;
    p.fields = {field("F", TFieldType::ftFloat), field("C", TFieldType::ftCurrency), field("T", TFieldType::ftTime),
                field("DT", TFieldType::ftDateTime), field("B", TFieldType::ftBoolean)};
    struct Case {
        Variant value;
        size_t field;
        const char* written;
    };
    const Case cases[] = {
        {Variant(0.1), 0, "F=\"0.1\""},
        {Variant(123456789012345.6), 0, "F=\"123456789012345.6\""},
        {Variant(-1.5e-7), 0, "F=\"-1.5E-7\""},
        {Variant(1e300), 0, "F=\"1E300\""},
        {Variant(qint64(3)), 0, "F=\"3\""},
        {Variant(Decimal(125000, 4)), 1, "C=\"12.5\""},
        {Variant(Decimal(-1, 4)), 1, "C=\"-0.0001\""},
        {Variant(QTime(0, 0, 1, 5)), 2, "T=\"00:00:01005\""},
        {Variant(wallClock(2026, 2, 28, 13, 4, 5, 67)), 3, "DT=\"20260228T13:04:05067\""},
        {Variant(true), 4, "B=\"TRUE\""},
        {Variant(false), 4, "B=\"FALSE\""},
    };
    for (const Case& c : cases) {
        DataPacketRow row;
        row.values.resize(p.fields.size());
        row.values[c.field] = c.value;
        p.rows = {row};
        const QByteArray xml = p.toXml();
        EXPECT_TRUE(xml.contains(QByteArray("<ROW ") + c.written + "/>")) << xml.toStdString();
        EXPECT_EQ(DataPacket::fromXml(xml).rows[0].values[c.field], c.value) << c.written;
    }
}

TEST(DataPacketWrite, RefusesWhatTheFileCannotCarry)
{
    DataPacket p;
    p.fields = {field("S", TFieldType::ftString, 10), field("M", TFieldType::ftMemo)};
    DataPacketRow row;
    row.values = {Variant(QString(u8("a\x01" "b"))), Variant()};
    p.rows = {row};
    // A control character has no XML form; it must not vanish from the file.
    try {
        p.toXml();
        FAIL() << "no error";
    } catch (const EEncodingError& e) {
        EXPECT_TRUE(e.Message().contains("U+0001")) << e.what();
        EXPECT_TRUE(e.Message().contains("campo S (registro 1)")) << e.what();
    }
    // A memo's bytes are CP1252: a character outside it is refused, not turned into "?".
    p.rows[0].values = {Variant(), Variant(u8("x ≥ y"))};
    try {
        p.toXml();
        FAIL() << "no error";
    } catch (const EEncodingError& e) {
        EXPECT_TRUE(e.Message().contains("U+2265")) << e.what();
        EXPECT_TRUE(e.Message().contains("Campo M, registro 1")) << e.what();
    }
    p.rows[0].values = {Variant(u8("ok")), Variant(u8("ok"))};
    EXPECT_NO_THROW(p.toXml());

    p.rows[0].values.pop_back();
    EXPECT_THROW(p.toXml(), EDatabaseError);
    p.rows.clear();
    p.fields.push_back(field("S", TFieldType::ftInteger));
    EXPECT_THROW(p.toXml(), EDatabaseError); // the same name twice
    p.fields.back().name = QStringLiteral("VALOR TOTAL");
    EXPECT_THROW(p.toXml(), EDatabaseError); // not an attribute name
}

// ---------------------------------------------------------------- round trip

TEST(DataPacketRoundTrip, EveryFieldTypeNullsAndAwkwardTexts)
{
    const DataPacket p = everyTypePacket();
    const QByteArray xml = p.toXml();
    EXPECT_FALSE(xml.contains('\n'));
    EXPECT_FALSE(xml.contains('\r'));
    EXPECT_FALSE(xml.contains("encoding="));
    EXPECT_TRUE(xml.contains("S=\"a &amp; b &lt; c &gt; d &quot;e&quot; 'f'&#13;&#10;&#9;g\""));
    EXPECT_TRUE(xml.contains("FC=\"\"")); // an empty text is written, a null is not
    EXPECT_FALSE(xml.contains("WS=\"\""));

    const DataPacket back = DataPacket::fromXml(xml);
    expectSameFields(p, back);
    EXPECT_EQ(back.params, p.params);
    expectSameRows(back.rows, p.rows);
    EXPECT_EQ(back.rows[2].values[1].stringValue(), QString(u8("")));
    EXPECT_TRUE(back.rows[2].values[2].isNull());
}

TEST(DataPacketRoundTrip, OutsideCp1252GoesThroughUtf8)
{
    DataPacket q = everyTypePacket();
    q.rows[0].values[2] = Variant(u8("Erdő 日本 😀"));
    const QByteArray xml = q.toXml();
    EXPECT_TRUE(xml.contains("encoding=\"UTF-8\""));
    const DataPacket back = DataPacket::fromXml(xml);
    expectSameFields(q, back);
    expectSameRows(back.rows, q.rows);
}

TEST(DataPacketRoundTrip, TypesReadAsTheNearestKeepTheirOwnSpelling)
{
    const QByteArray fields = "<FIELD attrname=\"W\" fieldtype=\"ui2\"/>"
                              "<FIELD attrname=\"G\" fieldtype=\"string\" SUBTYPE=\"Guid\" WIDTH=\"38\"/>"
                              "<FIELD attrname=\"IMG\" fieldtype=\"bin.hex\" SUBTYPE=\"Graphics\"/>"
                              "<FIELD attrname=\"Z\" fieldtype=\"SQLdateTimeOffset\" hidden=\"true\"/>";
    const QByteArray rows = "<ROW W=\"65535\" G=\"{3F2A1C0D-5B6E-4D7F-9A81-2C3D4E5F6071}\" IMG=\"AAE=\""
                            " Z=\"20260101T10:00:00000+03:00\"/>";
    const DataPacket p = DataPacket::fromXml(packet(fields, rows));
    ASSERT_EQ(p.fields.size(), 4u);
    EXPECT_EQ(p.fields[0].type, TFieldType::ftInteger);
    EXPECT_EQ(p.fields[1].type, TFieldType::ftString);
    EXPECT_EQ(p.fields[2].type, TFieldType::ftBlob);
    EXPECT_EQ(p.fields[3].type, TFieldType::ftUnknown);
    EXPECT_EQ(p.rows[0].values[0], Variant(qint64(65535)));
    EXPECT_EQ(p.rows[0].values[2], Variant(QByteArray("\x00\x01", 2)));
    EXPECT_EQ(p.rows[0].values[3], Variant(u8("20260101T10:00:00000+03:00")));
    EXPECT_EQ(p.toXml(), packet(fields, rows));
}

// ---------------------------------------------------------------- reading

TEST(DataPacketRead, EncodingsOfHandMadeFiles)
{
    const QByteArray fields = "<FIELD attrname=\"N\" fieldtype=\"string\" WIDTH=\"30\"/>";
    struct Case {
        const char* name;
        QByteArray xml;
        QString expected;
    };
    const Case cases[] = {
        {"raw CP1252, no declaration", packet(fields, "<ROW N=\"A\xe7\xe3o \x80 \x96 \x93x\x94\"/>"),
         u8("Ação € – “x”")},
        {"UTF-8 declared", packet(fields, "<ROW N=\"A\xc3\xa7\xc3\xa3o \xe2\x82\xac\"/>", "<PARAMS/>",
                                  "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"),
         u8("Ação €")},
        {"UTF-8 valid, no declaration", packet(fields, "<ROW N=\"S\xc3\xa3o Jo\xc3\xa3o\"/>"), u8("São João")},
        {"CP1252 declared", packet(fields, "<ROW N=\"Jos\xe9 \x80\"/>", "<PARAMS/>",
                                   "<?xml version=\"1.0\" encoding=\"windows-1252\" standalone=\"yes\"?>"),
         u8("José €")},
        {"ISO-8859-1 declared, read as CP1252", packet(fields, "<ROW N=\"\x80\xe9\"/>", "<PARAMS/>",
                                                      "<?xml version='1.0' encoding='ISO-8859-1'?>"),
         u8("€é")},
        {"UTF-8 declared but CP1252 bytes", packet(fields, "<ROW N=\"Jos\xe9\"/>", "<PARAMS/>",
                                                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
         u8("José")},
        {"character references", packet(fields, "<ROW N=\"&#8805;&#x20AC;&amp;&#13;&#10;\"/>"), u8("≥€&\r\n")},
        {"stray bytes after the packet", packet(fields, "<ROW N=\"x\"/>") + QByteArray("\r\n\0", 3), u8("x")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DataPacket p = DataPacket::fromXml(c.xml);
        ASSERT_EQ(p.rows.size(), 1u);
        EXPECT_EQ(p.rows[0].values[0], Variant(c.expected));
    }
}

// A memo's bytes are CP1252 as the suite writes them; a writer that keeps
// UTF-8 puts those bytes there, whose CP1252 reading is mojibake with C1
// controls in it ("”" is E2 80 9D). Bytes that are valid UTF-8 are read so;
// others, a text mixing both among them, stay CP1252.
TEST(DataPacketRead, AMemoOfUtf8BytesReadsAsItsText)
{
    const QByteArray fields = "<FIELD attrname=\"M\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\"/>";
    struct Case {
        const char* name;
        QByteArray bytes;
        QString expected;
    };
    const Case cases[] = {
        {"UTF-8", "A\xc3\xa7\xc3\xa3o \xe2\x80\x9cx\xe2\x80\x9d \xc3\x8f \xe2\x82\xac", u8("Ação “x” Ï €")},
        {"CP1252", "A\xe7\xe3o \x93x\x94 \xcf \x80", u8("Ação “x” Ï €")},
        {"both", "A\xe7\xe3o \xe2\x80\x9d",
         u8("Ação â€") + QChar(0x9D)},
        {"ASCII", "plain", u8("plain")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DataPacket p = DataPacket::fromXml(packet(fields, "<ROW M=\"" + c.bytes.toBase64() + "\"/>"));
        ASSERT_EQ(p.rows.size(), 1u);
        EXPECT_EQ(p.rows[0].values[0], Variant(c.expected));
    }
}

TEST(DataPacketRead, UndoesADoubleEncodingOfWideTextsOnlyWhenUnambiguous)
{
    const QByteArray fields = "<FIELD attrname=\"W\" fieldtype=\"string.uni\" WIDTH=\"60\"/>"
                              "<FIELD attrname=\"S\" fieldtype=\"string\" WIDTH=\"30\"/>";
    const QByteArray decl = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";
    // "Ação €" as UTF-8, read as CP1252 and encoded as UTF-8 again: "AÃ§Ã£o â‚¬".
    const QByteArray twice = "A\xc3\x83\xc2\xa7\xc3\x83\xc2\xa3o \xc3\xa2\xe2\x80\x9a\xc2\xac";
    {
        const DataPacket p = DataPacket::fromXml(packet(fields, "<ROW W=\"" + twice + "\" S=\"" + twice
                                                              + "\"/><ROW W=\"plain\"/>", "<PARAMS/>", decl));
        EXPECT_EQ(p.rows[0].values[0], Variant(u8("Ação €")));
        EXPECT_EQ(p.rows[0].values[1], Variant(u8("AÃ§Ã£o â‚¬"))); // not a wide text: as it was
        EXPECT_EQ(p.fields[0].size, 30);
    }
    {
        // Another wide value that is plainly right ("ç" alone is no UTF-8): leave them all.
        const DataPacket p = DataPacket::fromXml(
            packet(fields, "<ROW W=\"" + twice + "\"/><ROW W=\"Fran\xc3\xa7" "a\"/>", "<PARAMS/>", decl));
        EXPECT_EQ(p.rows[0].values[0], Variant(u8("AÃ§Ã£o â‚¬")));
        EXPECT_EQ(p.rows[1].values[0], Variant(u8("França")));
    }
    {
        // Legitimate texts: "SÃO" (Ã before an ASCII letter) is no second encoding.
        const DataPacket p =
            DataPacket::fromXml(packet(fields, "<ROW W=\"S\xc3\x83O N\xc2\xba 1\"/>", "<PARAMS/>", decl));
        EXPECT_EQ(p.rows[0].values[0], Variant(u8("SÃO Nº 1")));
    }
}

TEST(DataPacketRead, ValueFormsOfOtherWriters)
{
    const QByteArray fields = "<FIELD attrname=\"T\" fieldtype=\"time\"/><FIELD attrname=\"DT\" fieldtype=\"dateTime\"/>"
                              "<FIELD attrname=\"D\" fieldtype=\"date\"/><FIELD attrname=\"C\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>"
                              "<FIELD attrname=\"B\" fieldtype=\"boolean\"/><FIELD attrname=\"F\" fieldtype=\"r8\"/>";
    const DataPacket p = DataPacket::fromXml(packet(
        fields, "<ROW T=\"10:46:33577\" DT=\"20190714T13:04:00000\" D=\"20190714\" C=\"1E-4\" B=\"true\" F=\"1.5E-7\"/>"
                "<ROW T=\"10:46:33\" DT=\"2019-07-14T13:04:00.5\" D=\"2019-07-14\" C=\"12.5\" B=\"FALSE\" F=\"-2\"/>"
                "<ROW T=\"10:46\" DT=\"20190714\" D=\"20190714T00:00:00000\" C=\"-0,25\"/>"));
    ASSERT_EQ(p.rows.size(), 3u);
    EXPECT_EQ(p.rows[0].values[0], Variant(QTime(10, 46, 33, 577)));
    EXPECT_EQ(p.rows[0].values[1], Variant(wallClock(2019, 7, 14, 13, 4, 0, 0)));
    EXPECT_EQ(p.rows[0].values[1].dateTimeValue().timeSpec(), Qt::UTC);
    EXPECT_EQ(p.rows[0].values[2], Variant(QDate(2019, 7, 14)));
    EXPECT_EQ(p.rows[0].values[3], Variant(Decimal(1, 4)));
    EXPECT_EQ(p.rows[0].values[4], Variant(true));
    EXPECT_EQ(p.rows[0].values[5], Variant(1.5e-7));
    EXPECT_EQ(p.rows[1].values[0], Variant(QTime(10, 46, 33)));
    EXPECT_EQ(p.rows[1].values[1], Variant(wallClock(2019, 7, 14, 13, 4, 0, 500)));
    EXPECT_EQ(p.rows[1].values[2], Variant(QDate(2019, 7, 14)));
    EXPECT_EQ(p.rows[1].values[3].decimalValue().scale(), 4);
    EXPECT_EQ(p.rows[1].values[3], Variant(Decimal(125, 1)));
    EXPECT_EQ(p.rows[2].values[0], Variant(QTime(10, 46)));
    EXPECT_EQ(p.rows[2].values[1], Variant(wallClock(2019, 7, 14, 0, 0, 0, 0)));
    EXPECT_EQ(p.rows[2].values[2], Variant(QDate(2019, 7, 14)));
    EXPECT_EQ(p.rows[2].values[3], Variant(Decimal(-25, 2)));
}

TEST(DataPacketRead, EverySpellingOfAValueReadsTheSame)
{
    const QByteArray field = "<FIELD attrname=\"S\" fieldtype=\"string\" WIDTH=\"20\"/>";
    const char* utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    struct Case {
        const char* name;
        QByteArray rows;
        const char* declaration;
        const char* value; // UTF-8
    };
    const Case cases[] = {
        {"named entities", "<ROW S=\"a&amp;b&lt;c&gt;d&quot;e&apos;f\"/>", nullptr, "a&b<c>d\"e'f"},
        {"single quotes", "<ROW S='x\"y'/>", nullptr, "x\"y"},
        {"blanks in the tag", "<ROW  S = \"z\"\r\n />", nullptr, "z"},
        {"character references", "<ROW S=\"&#233;&#x20AC;&#x1F600;\"/>", nullptr, "é€😀"},
        {"raw UTF-8", "<ROW S=\"é€\"/>", utf8, "é€"},
        {"greater-than sign", "<ROW S=\"a>b\"/>", nullptr, "a>b"},
        {"end tag", "<ROW S=\"1\"></ROW>", nullptr, "1"},
        {"child element", "<ROW S=\"2\"><X Y=\"3\"/></ROW>", nullptr, "2"},
        {"comment", "<!-- nota --><ROW S=\"3\"/>", nullptr, "3"},
        {"line break reference", "<ROW S=\"a&#13;&#10;b\"/>", nullptr, "a\r\nb"},
        {"declaration in other quotes", "<ROW S=\"4\"/>", "<?xml version='1.0' encoding='utf-8' standalone='no'?>",
         "4"},
        {"no declaration", "<ROW S=\"5\"/>", "", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DataPacket p = c.declaration ? DataPacket::fromXml(packet(field, c.rows, "<PARAMS/>", c.declaration))
                                           : DataPacket::fromXml(packet(field, c.rows));
        ASSERT_EQ(p.rows.size(), 1u);
        EXPECT_EQ(p.rows[0].values[0], Variant(u8(c.value)));
    }
}

TEST(DataPacketRead, NotAPacketIsAClearError)
{
    const QByteArray okField = "<FIELD attrname=\"N\" fieldtype=\"i4\"/>";
    struct Case {
        const char* name;
        QByteArray xml;
        const char* detail;
    };
    const Case cases[] = {
        {"empty", "", "vazio"},
        {"blank", "  \r\n", "vazio"},
        {"not XML", "isto não é XML", "linha 1"},
        {"truncated", packet(okField, "<ROW N=\"1\"/>").left(90), "linha 1"},
        {"another root", "<?xml version=\"1.0\"?><html><body/></html>", "<html>"},
        {"no metadata", "<DATAPACKET Version=\"2.0\"><ROWDATA/></DATAPACKET>", "ROWDATA antes de METADATA"},
        {"no fields", "<DATAPACKET Version=\"2.0\"><METADATA><PARAMS/></METADATA></DATAPACKET>", "METADATA/FIELDS"},
        {"field without name", packet("<FIELD fieldtype=\"i4\"/>", ""), "attrname"},
        {"field without type", packet("<FIELD attrname=\"N\"/>", ""), "fieldtype"},
        {"field twice", packet(okField + okField, ""), "duas vezes"},
        {"nested dataset", packet("<FIELD attrname=\"ITENS\" fieldtype=\"nested\"><FIELDS/></FIELD>", ""), "aninhado"},
        {"bad integer", packet(okField, "<ROW N=\"12a\"/>"), "\"12a\" do campo N (registro 1)"},
        {"bad date", packet("<FIELD attrname=\"D\" fieldtype=\"date\"/>", "<ROW D=\"20260230\"/>"), "campo D"},
        {"unknown attribute", packet(okField, "<ROW N=\"1\"/><ROW X=\"2\"/>"), "atributo X do registro 2"},
        {"bad RowState", packet(okField, "<ROW RowState=\"x\"/>"), "RowState"},
        {"unknown encoding", packet(okField, "", "<PARAMS/>", "<?xml version=\"1.0\" encoding=\"klingon\"?>"),
         "klingon"},
        {"attribute twice", packet(okField, "<ROW N=\"1\" N=\"2\"/>"), "linha 1"},
        {"unclosed element", packet(okField, "<ROW N=\"1\">"), "linha 1"},
        {"crossed end tag", packet(okField, "<ROW N=\"1\"></ROWDATA></ROW>"), "linha 1"},
        {"undeclared entity", packet(okField, "<ROW N=\"&um;\"/>"), "linha 1"},
        {"less-than in a value", packet(okField, "<ROW N=\"<\"/>"), "linha 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString message = messageOf(c.xml);
        EXPECT_TRUE(message.startsWith(u8("Documento XML inválido: "))) << message.toStdString();
        EXPECT_TRUE(message.contains(u8(c.detail))) << message.toStdString();
    }
}

// A damaged stored document or file says which one it is.
TEST(DataPacketRead, ADamagedDocumentIsNamed)
{
    TClientDataSet cds;
    try {
        cds.setXMLData(QByteArray("<DATAPACKET Version=\"2.0\"><ROWDATA/></DATAPACKET>"), u8("DADOSLRF.XML"));
        ADD_FAILURE() << "read";
    } catch (const EInvalidDataPacket& e) {
        EXPECT_EQ(e.Message(), u8("Documento XML inválido \"DADOSLRF.XML\": ROWDATA antes de METADATA"));
        EXPECT_EQ(e.Reason(), u8("ROWDATA antes de METADATA"));
    }
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("LOG_ERROS.XML"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    try {
        cds.LoadFromFile(arquivo);
        ADD_FAILURE() << "read";
    } catch (const EInvalidDataPacket& e) {
        EXPECT_EQ(e.Message(), u8("Documento XML inválido \"LOG_ERROS.XML\": o documento está vazio"));
    }
}

// ---------------------------------------------------------------- change log

TEST(DataPacketChangeLog, KeptAsWrittenAndAppliedOnRequest)
{
    // Records 1, 2, 7 and 9 stored; 1 changed (its original in row 1, new values in row 4), 2 deleted,
    // 3 inserted and then changed (rows 5 and 6), 9 deleted through a row of its own (rows 7 and 8).
    const QByteArray fields = "<FIELD attrname=\"ID\" fieldtype=\"i4\"/><FIELD attrname=\"NOME\" fieldtype=\"string\" WIDTH=\"20\"/>"
                              "<FIELD attrname=\"OBS\" fieldtype=\"string\" WIDTH=\"20\"/>";
    const QByteArray rows = "<ROW RowState=\"1\" ID=\"1\" NOME=\"Ana\" OBS=\"x\"/>"
                            "<ROW RowState=\"2\" ID=\"2\" NOME=\"Bia\"/>"
                            "<ROW ID=\"7\" NOME=\"Gil\"/>"
                            "<ROW RowState=\"8\" NOME=\"Ana Maria\"/>"
                            "<ROW RowState=\"4\" ID=\"3\" NOME=\"Cid\"/>"
                            "<ROW RowState=\"8\" ID=\"3\" NOME=\"Cid Souza\"/>"
                            "<ROW RowState=\"1\" ID=\"9\" NOME=\"Dora\"/>"
                            "<ROW RowState=\"2\" ID=\"9\"/>";
    const QByteArray params = "<PARAMS CHANGE_LOG=\"4 1 8 2 0 2 5 0 4 6 5 8 8 7 2\"/>";
    const QByteArray xml = packet(fields, rows, params);
    const DataPacket p = DataPacket::fromXml(xml);

    ASSERT_EQ(p.rows.size(), 8u);
    EXPECT_EQ(p.rows[0].rowState, RowState::Original);
    EXPECT_EQ(p.rows[1].rowState, RowState::Deleted);
    EXPECT_EQ(p.rows[2].rowState, 0);
    EXPECT_TRUE(p.rows[3].values[0].isNull()); // a change row holds what it holds
    EXPECT_EQ(p.param(u"CHANGE_LOG"), QStringLiteral("4 1 8 2 0 2 5 0 4 6 5 8 8 7 2"));
    const std::vector<DataPacketChange> log = p.changeLog();
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0].row, 3);
    EXPECT_EQ(log[0].original, 0);
    EXPECT_EQ(log[0].state, RowState::Modified);
    EXPECT_EQ(log[2].original, -1);
    EXPECT_EQ(p.toXml(), xml); // written back as read

    const std::vector<DataPacketRow> current = p.currentRows();
    ASSERT_EQ(current.size(), 3u);
    EXPECT_EQ(current[0].values[0], Variant(qint64(1)));
    EXPECT_EQ(current[0].values[1], Variant(u8("Ana Maria")));
    EXPECT_EQ(current[0].values[2], Variant(u8("x")));
    EXPECT_EQ(current[1].values[0], Variant(qint64(7)));
    EXPECT_EQ(current[2].values[1], Variant(u8("Cid Souza")));
    for (const DataPacketRow& r : current)
        EXPECT_EQ(r.rowState, 0);
}

TEST(DataPacketChangeLog, InsertsOnlyAndUnlinkedChanges)
{
    const QByteArray fields = "<FIELD attrname=\"N\" fieldtype=\"i4\"/>";
    // A dataset created and filled, saved without merging.
    DataPacket p = DataPacket::fromXml(
        packet(fields, "<ROW RowState=\"4\" N=\"1\"/><ROW RowState=\"4\" N=\"2\"/>", "<PARAMS CHANGE_LOG=\"1 0 4 2 0 4\"/>"));
    std::vector<DataPacketRow> current = p.currentRows();
    ASSERT_EQ(current.size(), 2u);
    EXPECT_EQ(current[1].values[0], Variant(qint64(2)));

    // Without a CHANGE_LOG a changed row replaces the original before it.
    p = DataPacket::fromXml(packet(fields, "<ROW RowState=\"1\" N=\"1\"/><ROW RowState=\"8\" N=\"10\"/><ROW N=\"3\"/>"));
    current = p.currentRows();
    ASSERT_EQ(current.size(), 2u);
    EXPECT_EQ(current[0].values[0], Variant(qint64(10)));
    EXPECT_EQ(current[1].values[0], Variant(qint64(3)));

    p = DataPacket::fromXml(packet(fields, "<ROW N=\"1\"/>", "<PARAMS CHANGE_LOG=\"1 0\"/>"));
    EXPECT_THROW(p.currentRows(), EDatabaseError);
    p = DataPacket::fromXml(packet(fields, "<ROW N=\"1\"/>", "<PARAMS CHANGE_LOG=\"2 0 4\"/>"));
    EXPECT_THROW(p.changeLog(), EDatabaseError);
}

} // namespace DataPacketTest_
