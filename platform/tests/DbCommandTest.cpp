/*
 * Runs TFDCommand and the connection's ExecSQL calls against a Firebird database and checks what
 * goes in as a parameter, what comes back as a row, and which exception a refused value or
 * statement raises. The tests share conn, rows() and count() from the DbTest fixture. A typical
 * test creates a table, writes through named parameters and reads back, often also as text cast by
 * the engine, so that a mistake made both in writing and in reading still shows. The last part
 * binds texts in Brazilian date and number form to typed columns.
 */
#include "DbTestSupport.h"

#include "platform/base/Exception.h"
#include "platform/db/EFDDBEngineException.h"

#include <cstdlib>
#include <ctime>

namespace DbCommandTest_ {

// The accents, the dash, the curly quotes and the euro sign all exist in WIN1252. The text has 19
// characters, which make 19 bytes there but 31 in UTF-8; the octet_length checks rely on that gap.
const char* const kAccents = "Ação – “São João” €";

// Several tests create a table of the same name, such as p, so each needs a database where it does
// not exist yet.
class DbCommand : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        conn.ExecSQL("create table amounts (id integer not null primary key, v numeric(18,4), small numeric(4,2))");
    }
};

// The cases sit at the edges of a 64-bit mantissa: INT64_MAX with scale 4 is 922337203685477.5807,
// whose 19 digits a double could not hold, and -1 is -0.0001, whose sign hangs on the fraction
// alone.
TEST_F(DbCommand, ExactAmountsTravelBothWaysUnchanged)
{
    const Decimal cases[] = {Decimal(INT64_MAX, 4), Decimal(INT64_MIN, 4), Decimal(-1, 4), Decimal(0, 4),
                             Decimal(123456789, 0)};
    TFDCommand ins(conn);
    ins.SetCommandText("insert into amounts (id, v) values (:id, :v)");
    int id = 0;
    for (const Decimal& d : cases) {
        // One command serves all cases: a new value replaces the old one, and ID finds :id because
        // names are matched without regard to case.
        ins.Params().ParamByName(u"ID").SetValue(++id);
        ins.Params().ParamByName(u"V").SetValue(d);
        EXPECT_EQ(ins.Execute(), 1);
    }
    // What the engine stored, in its own words.
    EXPECT_EQ(conn.ExecSQLScalar("select cast(v as varchar(30)) from amounts where id = 1").toString(),
              "922337203685477.5807");
    EXPECT_EQ(conn.ExecSQLScalar("select cast(v as varchar(30)) from amounts where id = 3").toString(), "-0.0001");
    // Compares inside the engine, so a stored value that merely prints alike would not be found.
    EXPECT_EQ(conn.ExecSQLScalar("select count(*) from amounts where v = 922337203685477.5807").toInt64(), 1);

    auto all = rows("select v from amounts order by id");
    ASSERT_EQ(all.size(), std::size(cases));
    for (size_t i = 0; i < all.size(); ++i) {
        ASSERT_EQ(all[i][0].type(), Variant::Type::Decimal);
        // The column's scale comes back, not the one sent: 123456789 with scale 0 returns as
        // mantissa 1234567890000 with scale 4, so the expected side is rescaled first.
        EXPECT_EQ(all[i][0].decimalValue().mantissa(), cases[i].rescaled(4).mantissa());
        EXPECT_EQ(all[i][0].decimalValue().scale(), 4);
    }
    // Values of other kinds and scales reach the column through the engine's conversion.
    conn.ExecSQL("insert into amounts (id, v, small) values (10, :v, :s)", {Decimal(125, 1), Decimal(-199, 2)});
    // Decimal(125, 1) is 12.5 and gains three zeros in v; Decimal(-199, 2) already has the scale
    // of small.
    auto r = rows("select v, small from amounts where id = 10");
    EXPECT_EQ(r[0][0].decimalValue().toString(), "12.5000");
    EXPECT_EQ(r[0][1].decimalValue().toString(), "-1.99");
}

TEST_F(DbCommand, Win1252TextAndTextBlobsKeepEveryCharacter)
{
    conn.ExecSQL("create table texts (id integer, v varchar(40), m blob sub_type text, u blob sub_type text character set utf8)");
    const QString text = QString::fromUtf8(kAccents);
    // The three uses of :t are one parameter, so one value fills the varchar, the blob without a
    // character set of its own and the UTF8 blob.
    conn.ExecSQL("insert into texts values (1, :t, :t, :t)", {text});
    auto r = rows("select v, m, u, octet_length(v), octet_length(m) from texts");
    EXPECT_EQ(r[0][0], Variant(text));
    EXPECT_EQ(r[0][1], Variant(text));
    EXPECT_EQ(r[0][2], Variant(text));
    // One byte per character: stored as WIN1252, not as UTF-8 bytes.
    EXPECT_EQ(r[0][3].toInt64(), text.size());
    EXPECT_EQ(r[0][4].toInt64(), text.size());
}

TEST_F(DbCommand, TextOutsideWin1252IsRefusedBeforeAnythingIsWritten)
{
    conn.ExecSQL("create table texts (id integer, v varchar(40))");
    try {
        conn.ExecSQL("insert into texts values (1, :v)", {QString::fromUtf8("Érdő")});
        FAIL() << "no error";
    } catch (const EEncodingError& e) {
        // É and d exist in WIN1252 and ő does not, so the message has to single out that character
        // and name the parameter it came in.
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8("\"ő\""))) << e.what();
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8("(parâmetro v)"))) << e.what();
    }
    // Also inside the statement text itself.
    EXPECT_THROW(conn.ExecSQL(QString::fromUtf8("insert into texts values (2, 'ő')")), EEncodingError);
    // Neither refusal may leave a row behind, not even one with a substitute character.
    EXPECT_EQ(count("texts"), 0);
}

// A missing table and a missing column share the kind ekObjNotExists, so the kind alone cannot
// tell them apart; each case therefore also names the predicate that must hold.
TEST_F(DbCommand, EngineErrorsAreToldApart)
{
    conn.ExecSQL("create table parent (id integer not null primary key)");
    conn.ExecSQL("create table child (id integer not null primary key, parent_id integer references parent(id))");
    conn.ExecSQL("insert into parent values (1)");
    // This child row is what makes the later delete from parent fail. The insert with parent 99
    // fails without it.
    conn.ExecSQL("insert into child values (1, 1)");
    struct Case {
        const char* sql;
        EFDDBEngineException::Kind kind;
        bool (EFDDBEngineException::*predicate)() const;
    };
    const Case cases[] = {
        {"select * from xyz", EFDDBEngineException::ekObjNotExists, &EFDDBEngineException::isMissingTable},
        {"select nope from parent", EFDDBEngineException::ekObjNotExists, &EFDDBEngineException::isMissingColumn},
        {"insert into parent values (1)", EFDDBEngineException::ekUKViolated, &EFDDBEngineException::isUniqueViolation},
        {"insert into child values (2, 99)", EFDDBEngineException::ekFKViolated,
         &EFDDBEngineException::isForeignKeyViolation},
        {"delete from parent", EFDDBEngineException::ekFKViolated, &EFDDBEngineException::isForeignKeyViolation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        try {
            conn.ExecSQL(c.sql);
            ADD_FAILURE() << "no error";
        } catch (const EFDDBEngineException& e) {
            EXPECT_EQ(e.kind(), c.kind) << e.what();
            EXPECT_TRUE((e.*c.predicate)()) << e.what();
            EXPECT_FALSE(e.isConnectionLost());
        }
    }
    // The text that the application's error rules read.
    try {
        conn.ExecSQL("select * from XYZ");
        ADD_FAILURE() << "no error";
    } catch (const EFDDBEngineException& e) {
        // The engine folds the unquoted name to upper case, and column 15 is where it starts,
        // after the 14 characters of "select * from ". The line breaks are part of the text that
        // is compared.
        EXPECT_EQ(e.Message(), "Dynamic SQL Error\nSQL error code = -204\nTable unknown\nXYZ\nAt line 1, column 15");
        EXPECT_EQ(e.sqlCode(), -204);
        EXPECT_EQ(e.sqlState(), "42S02");
        EXPECT_FALSE(e.isMissingColumn());
    }
    // A refused statement costs neither the connection nor earlier rows: child still holds just
    // the one inserted at the start.
    EXPECT_TRUE(conn.Connected());
    EXPECT_EQ(count("child"), 1);
}

// Sets the time zone for the life of the object and restores the old one, also when an ASSERT
// leaves the test early. TZ belongs to the whole process, so other threads are affected too.
class TimeZoneGuard {
public:
    explicit TimeZoneGuard(const char* tz) : m_had(std::getenv("TZ") != nullptr), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", tz);
        // localtime_r need not look at TZ again by itself, so tzset has to follow the change.
        tzset();
    }
    ~TimeZoneGuard()
    {
        // qgetenv gives an empty array both for an unset TZ and for an empty one, which are
        // different settings; m_had tells them apart, so an unset variable is removed again.
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool m_had;
    QByteArray m_old;
};

TEST_F(DbCommand, DatesAndTimesAreWallClockWithMilliseconds)
{
    // 2018-11-04 00:30 did not exist in this zone (clocks went from 00:00 to 01:00).
    TimeZoneGuard tz("America/Sao_Paulo");
    conn.ExecSQL("create table moments (id integer, d date, t time, ts timestamp)");
    struct Case {
        QDate d;
        QTime t;
        const char* stored;
    };
    // The edges of the range: an hour the zone skipped, the last millisecond of a leap day, the
    // first year, and 1858-11-16, the day before the one Firebird counts from, which gives a
    // negative day number together with a time of day.
    const Case cases[] = {
        {QDate(2018, 11, 4), QTime(0, 30, 0, 123), "2018-11-04 00:30:00.1230"},
        {QDate(2024, 2, 29), QTime(23, 59, 59, 999), "2024-02-29 23:59:59.9990"},
        {QDate(1, 1, 1), QTime(0, 0), "0001-01-01 00:00:00.0000"},
        {QDate(1858, 11, 16), QTime(12, 0, 0, 1), "1858-11-16 12:00:00.0010"},
    };
    TFDCommand ins(conn);
    ins.SetCommandText("insert into moments values (:id, :d, :t, :ts)");
    int id = 0;
    for (const Case& c : cases) {
        // Positions follow the order in which the names first appear in the text: id, d, t, ts.
        ins.Params()[0].SetValue(++id);
        ins.Params()[1].SetValue(c.d);
        ins.Params()[2].SetValue(c.t);
        // Built in UTC because UTC skips no hour; as local time, 00:30 on the first date could not
        // be represented and would be shifted.
        ins.Params()[3].SetValue(QDateTime(c.d, c.t, Qt::UTC));
        ins.Execute();
    }
    auto r = rows("select d, t, ts, cast(ts as varchar(30)) from moments order by id");
    ASSERT_EQ(r.size(), std::size(cases));
    for (size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(cases[i].stored);
        EXPECT_EQ(r[i][0].dateValue(), cases[i].d);
        EXPECT_EQ(r[i][1].timeValue(), cases[i].t);
        EXPECT_EQ(r[i][2].dateTimeValue(), QDateTime(cases[i].d, cases[i].t, Qt::UTC));
        // QDateTime compares instants, so two equal values can still differ in their time spec; it
        // needs a check of its own.
        EXPECT_EQ(r[i][2].dateTimeValue().timeSpec(), Qt::UTC);
        // The engine prints four decimals of a second, so 123 ms reads as .1230.
        EXPECT_EQ(r[i][3].toString(), cases[i].stored);
    }
}

TEST_F(DbCommand, NamedParametersBindOneValuePerNameOutsideLiteralsAndComments)
{
    conn.ExecSQL("create table p (a integer, b integer, s varchar(20))");
    TFDCommand cmd(conn);
    // Colon names inside the block comment, the quoted text and the line comment do not count. :X
    // and :x outside them are one name, hence one parameter, and 41 gives a = 41 and b = 41 + 1 =
    // 42.
    cmd.SetCommandText("insert into p (a, b, s) /* :notme */ values (:X, :x + 1, ':X''s -- :no') -- :nor");
    ASSERT_EQ(cmd.Params().Count(), 1);
    cmd.Params().ParamByName(u"x").SetValue(41);
    cmd.Execute();
    auto r = rows("select a, b, s from p");
    EXPECT_EQ(r[0][0].toInt64(), 41);
    EXPECT_EQ(r[0][1].toInt64(), 42);
    // The doubled quote is stored as one, and the dashes inside the literal start no comment.
    EXPECT_EQ(r[0][2].toString(), ":X's -- :no");
    EXPECT_THROW(cmd.Params().ParamByName(u"NOTME"), EFDException);

    // A new text keeps the values of the names it still has.
    cmd.SetCommandText("select count(*) from p where a = :X and s <> :S");
    EXPECT_EQ(cmd.Params().ParamByName(u"X").Value().toInt64(), 41);
    // S was no parameter of the old text, so it starts out null, while X has kept its 41.
    EXPECT_TRUE(cmd.Params().ParamByName(u"S").IsNull());
}

TEST_F(DbCommand, ValuesConvertToTheParameterTypeAndNullsKeepTheTarget)
{
    conn.ExecSQL("create table p (a integer, s varchar(10), d date, m blob sub_type text, b blob)");
    TFDCommand cmd(conn);
    cmd.SetCommandText("insert into p values (:a, :s, :d, :m, :b)");
    // With the type set, the text "12" is converted to a whole number on its way to the column.
    cmd.Params()[0].SetDataType(TFieldType::ftInteger);
    cmd.Params()[0].SetValue("12");
    // A null Variant carries no type of its own, and it has to be accepted for a varchar as well
    // as for a date.
    cmd.Params()[1].SetValue(Variant());
    cmd.Params()[2].SetValue(Variant());
    cmd.Params()[3].SetValue(7); // a number into a text blob goes as its text
    // The length is given because the first byte is zero; without it the array would come out
    // empty.
    const QByteArray bin("\x00\x01\xff\x80", 4);
    cmd.Params()[4].SetValue(bin);
    cmd.Execute();
    auto r = rows("select a, s, d, m, b from p");
    EXPECT_EQ(r[0][0], Variant(12));
    EXPECT_TRUE(r[0][1].isNull());
    EXPECT_TRUE(r[0][2].isNull());
    EXPECT_EQ(r[0][3], Variant("7"));
    EXPECT_EQ(r[0][4].bytesValue(), bin);

    // SetValue takes the text without complaint; the conversion error comes from Execute, before a
    // second row is written.
    cmd.Params()[0].SetValue("abc");
    EXPECT_THROW(cmd.Execute(), EConvertError);
    EXPECT_EQ(count("p"), 1);
}

TEST_F(DbCommand, LongTextsGoAsBlobsWhereTheTargetIsABlob)
{
    conn.ExecSQL("create table p (m blob sub_type text, v varchar(100))");
    // 40004 characters are 40004 bytes in WIN1252, more than a Firebird varchar can hold, so the
    // text has to travel as a blob. The accents at its end would show a cut or a badly converted
    // last piece.
    const QString big = QString(40000, QLatin1Char('x')) + QString::fromUtf8("ção€");
    conn.ExecSQL("insert into p (m) values (:m)", {big});
    EXPECT_EQ(rows("select m from p")[0][0].toString(), big);
    try {
        conn.ExecSQL("insert into p (v) values (:v)", {big});
        FAIL() << "no error";
    } catch (const EFDException& e) {
        EXPECT_TRUE(e.Message().contains("'v'")) << e.what();
    }
    EXPECT_EQ(count("p"), 1);
}

TEST_F(DbCommand, ColumnsAreDescribedForTheDataset)
{
    conn.ExecSQL(
        "create table kinds (c char(5) not null, v varchar(30), o varchar(4) character set octets, s smallint, "
        "i integer, g bigint, n numeric(18,4), n9 numeric(9,2), f double precision, d date, t time, ts timestamp, "
        "b boolean, m blob sub_type text, bb blob)");
    TFDCommand cmd(conn);
    cmd.SetCommandText("select k.*, v as alias_v, count(*) over () as total from kinds k");
    // Preparing is enough to describe the columns; the table is empty and the command is not
    // opened.
    cmd.Prepare();
    struct Expect {
        const char* name;
        TFieldType type;
        int size, precision, scale;
    };
    // Size depends on the type: characters for char and varchar, bytes for the octets column,
    // which is reported as a blob, and the scale for ftFMTBcd, so numeric(18,4) has size 4 and
    // precision 18. For whole numbers Precision is the count of digits that surely fit, such as 4
    // for a smallint, whose largest value is 32767.
    const Expect expected[] = {
        {"C", TFieldType::ftFixedChar, 5, 0, 0}, {"V", TFieldType::ftString, 30, 0, 0},
        {"O", TFieldType::ftBlob, 4, 0, 0},      {"S", TFieldType::ftSmallint, 0, 4, 0},
        {"I", TFieldType::ftInteger, 0, 9, 0},   {"G", TFieldType::ftLargeint, 0, 18, 0},
        {"N", TFieldType::ftFMTBcd, 4, 18, 4},   {"N9", TFieldType::ftFMTBcd, 2, 9, 2},
        {"F", TFieldType::ftFloat, 0, 0, 0},     {"D", TFieldType::ftDate, 0, 0, 0},
        {"T", TFieldType::ftTime, 0, 0, 0},      {"TS", TFieldType::ftTimeStamp, 0, 0, 0},
        {"B", TFieldType::ftBoolean, 0, 0, 0},   {"M", TFieldType::ftMemo, 0, 0, 0},
        {"BB", TFieldType::ftBlob, 0, 0, 0},     {"ALIAS_V", TFieldType::ftString, 30, 0, 0},
        {"TOTAL", TFieldType::ftLargeint, 0, 18, 0},
    };
    const auto& cols = cmd.Columns();
    // An ASSERT, since a longer column list would send the loop past the end of expected.
    ASSERT_EQ(cols.size(), std::size(expected));
    for (size_t i = 0; i < cols.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(cols[i].Name, expected[i].name);
        EXPECT_EQ(cols[i].DataType, expected[i].type);
        EXPECT_EQ(cols[i].Size, expected[i].size);
        EXPECT_EQ(cols[i].Precision, expected[i].precision);
        EXPECT_EQ(cols[i].Scale, expected[i].scale);
    }
    EXPECT_FALSE(cols[0].Nullable);
    EXPECT_TRUE(cols[0].FixedChar);
    EXPECT_TRUE(cols[1].Nullable);
    // Index 15 is ALIAS_V: Name gives the alias, while the origin still leads to V of KINDS. Index
    // 16 is the computed total, which comes from no column.
    EXPECT_EQ(cols[15].OriginTable, "KINDS");
    EXPECT_EQ(cols[15].OriginColumn, "V");
    EXPECT_TRUE(cols[16].OriginTable.isEmpty());
    EXPECT_TRUE(cols[16].OriginColumn.isEmpty());
}

// A text that repeats down a column, or a column selected twice, is kept once
// for the rows of a fetch; texts that differ in a blank, an accent or a letter's case stay apart, and
// a column of a number per row reads as it is stored.
TEST_F(DbCommand, TextsThatRepeatDownAColumnReadBackAsStored)
{
    conn.ExecSQL("create table repete (id integer, codigo varchar(10), sigla char(4), numero varchar(12), grupo varchar(12))");
    // The :i in the body are the block's own variable, so no value is bound for them. The first
    // decode gives row 0 "São" and row 3 "ab " with its blank; the second has no answer for
    // remainder 2, which leaves sigla null in every third row.
    conn.ExecSQL(QString::fromUtf8(
        "execute block as declare i integer = 0; begin while (i < 3000) do begin "
        "insert into repete values (:i, decode(mod(:i, 6), 0, 'São', 1, 'Sao', 2, 'ab', 3, 'ab ', 4, '', 5, 'SAO'), "
        "decode(mod(:i, 3), 0, 'X', 1, 'XY'), cast(:i as varchar(12)), cast(:i / 7 as varchar(12))); "
        "i = i + 1; end end"));
    const char* const codigos[] = {"São", "Sao", "ab", "ab ", "", "SAO"};
    const auto r = rows("select codigo, sigla, numero, grupo, numero as outro from repete order by id");
    ASSERT_EQ(r.size(), 3000u);
    for (size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i][0], Variant(QString::fromUtf8(codigos[i % 6])));
        // The engine pads X to the four characters of the column; the blanks are gone here because
        // fixed chars are trimmed by default.
        EXPECT_EQ(r[i][1], i % 3 == 0 ? Variant(QStringLiteral("X")) : i % 3 == 1 ? Variant(QStringLiteral("XY")) : Variant());
        EXPECT_EQ(r[i][2], Variant(QString::number(i)));
        // Whole division, so this text repeats in runs instead of a cycle: rows 7 to 13 all read
        // 1.
        EXPECT_EQ(r[i][3], Variant(QString::number(i / 7)));
        EXPECT_EQ(r[i][4], r[i][2]);
    }
    // The repeated texts are the first row's, not copies of it.
    for (size_t i = 6; i < 12; ++i)
        if (i % 6 != 4) {
            SCOPED_TRACE(i);
            // Equal constData addresses mean that both QStrings share one buffer. Row 7 is
            // compared with row 1, both "Sao"; remainder 4, the empty text, is left out.
            EXPECT_EQ(r[i][0].stringValue().constData(), r[i % 6][0].stringValue().constData());
        }
    // 2997 is a multiple of 3, so its X is the one of row 0: the sharing reaches across the fetch
    // and holds for trimmed texts too.
    EXPECT_EQ(r[2997][1].stringValue().constData(), r[0][1].stringValue().constData());
    // A column selected twice is one text per row, also where no row repeats it.
    EXPECT_EQ(r[2999][4].stringValue().constData(), r[2999][2].stringValue().constData());
}

TEST_F(DbCommand, FixedCharsAreTrimmedUnlessAskedToKeepTheBlanks)
{
    conn.ExecSQL("create table p (c char(5), v varchar(5))");
    conn.ExecSQL("insert into p values ('ab', 'ab  ')");
    auto r = rows("select c, v from p");
    EXPECT_EQ(r[0][0].toString(), "ab");
    EXPECT_EQ(r[0][1].toString(), "ab  ");
    // Takes effect on the next query without reopening conn; "ab" then shows the three blanks that
    // fill up its char(5).
    conn.Options().TrimFixedChar = false;
    EXPECT_EQ(rows("select c from p")[0][0].toString(), "ab   ");
}

TEST_F(DbCommand, GeneratorsProceduresAndScalars)
{
    conn.ExecSQL("create sequence gen_p");
    // suspend hands out one row per pass, so numbers(4) yields four rows, the last with sq = 4 * 4
    // = 16.
    conn.ExecSQL("create procedure numbers (n integer) returns (i integer, sq bigint) as "
                 "begin i = 1; while (i <= n) do begin sq = i * i; suspend; i = i + 1; end end");
    // Without a suspend it is run by execute procedure; its output still arrives as one row with
    // the column R.
    conn.ExecSQL("create procedure twice (n integer) returns (r integer) as begin r = n * 2; end");

    EXPECT_EQ(conn.ExecSQLScalar("select gen_id(gen_p, 1) from rdb$database").toInt64(), 1);
    EXPECT_EQ(conn.ExecSQLScalar("select next value for gen_p from rdb$database").toInt64(), 2);

    TFDCommand sel(conn);
    sel.SetCommandText("select i, sq from numbers(:n)");
    sel.Params()[0].SetValue(4);
    TFDRowCollector all;
    EXPECT_EQ(sel.Open(all), 4);
    ASSERT_EQ(all.Rows().size(), 4u);
    EXPECT_EQ(all.Rows()[3][1].toInt64(), 16);
    TFDRowCollector firstTwo(2); // a sink may stop the fetch
    // The result counts the rows the sink took, 2 here, not the 4 the query could give.
    EXPECT_EQ(sel.Open(firstTwo), 2);

    TFDCommand exec(conn);
    exec.SetCommandText("execute procedure twice(:n)");
    exec.Params()[0].SetValue(21);
    TFDRowCollector out;
    EXPECT_EQ(exec.Open(out), 1);
    EXPECT_EQ(out.Columns()[0].Name, "R");
    EXPECT_EQ(out.Rows()[0][0].toInt64(), 42);

    // The first :n is the parameter and takes 41; the one in the body is the block's own input, so
    // a single value is enough.
    EXPECT_EQ(conn.ExecSQLScalar("execute block (n integer = :n) returns (r integer) as "
                                 "begin r = :n + 1; suspend; end",
                                 {41})
                  .toInt64(),
              42);
    // No row gives a null Variant and no exception, so a caller cannot tell it from a row whose
    // value is null.
    EXPECT_TRUE(conn.ExecSQLScalar("select 1 from rdb$database where 1 = 0").isNull());
    TFDCommand ddl(conn);
    ddl.SetCommandText("create table nothing_back (a integer)");
    TFDRowCollector none;
    EXPECT_THROW(ddl.Open(none), EFDException);
}

namespace DbCommandRegional {

class DbCommandTexts : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        conn.ExecSQL("create table regional (id integer, d date, t time, ts timestamp, n numeric(18,4), i integer)");
    }
    // The column's value in the engine's own words.
    QString stored(const char* column)
    {
        // A column name cannot be a bound parameter, so it goes into the text. There is no where
        // clause, so the table has to hold just the row in question.
        return conn.ExecSQLScalar(QStringLiteral("select cast(%1 as varchar(30)) from regional").arg(column)).toString();
    }
};

// The column names come from this fixed list only.
const char* const kColumns[] = {"d", "t", "ts", "n", "i"};

struct TextCase {
    int column; // into kColumns
    const char* text;
    const char* stored;
};

TEST_F(DbCommandTexts, TextsForDatesTimesAndDecimalsAreReadDayFirstOrYearFirstWithDecimalComma)
{
    // With slashes the day comes first, so 01/02/2026 is the 1st of February; with dashes the year
    // does. Outer blanks are dropped, missing seconds become 00, a timestamp without a time means
    // midnight, and 1234,56 is stored as 1234.5600.
    const TextCase cases[] = {
        {0, "01/02/2026", "2026-02-01"},
        {0, "31/01/2026", "2026-01-31"},
        {0, " 9/3/2026 ", "2026-03-09"},
        {0, "2026-01-31", "2026-01-31"},
        {1, "13:45:10", "13:45:10.0000"},
        {1, "07:05", "07:05:00.0000"},
        {2, "31/01/2026 13:45:10", "2026-01-31 13:45:10.0000"},
        {2, "01/02/2026", "2026-02-01 00:00:00.0000"},
        {2, "2026-02-01 10:00:00.5", "2026-02-01 10:00:00.5000"},
        {3, "1234,56", "1234.5600"},
        {3, "-0,5", "-0.5000"},
        {3, "42", "42.0000"},
        {4, "12", "12"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Leaves one row per case, which stored() depends on.
        conn.ExecSQL("delete from regional");
        conn.ExecSQL(QStringLiteral("insert into regional (id, %1) values (1, :v)").arg(kColumns[c.column]),
                     {QString::fromUtf8(c.text)});
        EXPECT_EQ(stored(kColumns[c.column]), QString::fromLatin1(c.stored));
    }
}

TEST_F(DbCommandTexts, TextsThatAreNoRegionalValueAreRefusedInPortuguese)
{
    struct Refused {
        int column;
        const char* text;
        const char* says; // part of the message
    };
    // Near misses of the accepted forms: dashes with the day first, day and month swapped, a day
    // that February lacks, hour 25, and a point in a number. 1234.56 is refused rather than taken
    // for 123456.
    const Refused cases[] = {
        {0, "01-02-2026", "não é uma data válida"},
        {0, "2026-31-01", "não é uma data válida"},
        {0, "13/31/2026", "não é uma data válida"},
        {0, "31/02/2026", "não é uma data válida"},
        {0, "", "não é uma data válida"},
        {1, "25:00:00", "não é uma hora válida"},
        {2, "01-02-2026 10:00:00", "não é uma data e hora válida"},
        {2, "2026-01-31 25:00", "não é uma data e hora válida"},
        {3, "1.234,56", "não é um número válido"},
        {3, "1234.56", "não é um número válido"},
        {3, "abc", "não é um número válido"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            conn.ExecSQL(QStringLiteral("insert into regional (id, %1) values (1, :valor)").arg(kColumns[c.column]),
                         {QString::fromUtf8(c.text)});
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.says))) << e.what();
            EXPECT_TRUE(e.Message().contains(QStringLiteral("'%1'").arg(QString::fromUtf8(c.text)))) << e.what();
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8("parâmetro valor"))) << e.what();
        } catch (const Exception& e) {
            // An error of any other class fails the case: the refusal has to be a conversion error
            // that quotes the text and names the parameter.
            ADD_FAILURE() << "another error: " << e.what();
        }
    }
    EXPECT_EQ(count("regional"), 0);
}

// Quoted identifiers keep their case and accents, so alias, origin table and origin column each
// have to be decoded properly. The euro sign is in WIN1252 but not in Latin-1, which would show
// the wrong decoding.
TEST_F(DbCommand, NamesAndAliasesWithAccentsComeBackWhole)
{
    conn.ExecSQL(QString::fromUtf8("create table \"AÇÕES\" (\"DESCRIÇÃO\" varchar(20))"));
    TFDCommand cmd(conn);
    cmd.SetCommandText(QString::fromUtf8("select \"DESCRIÇÃO\", 1 as \"AÇÃO\", 2 as \"Preço €\" from \"AÇÕES\""));
    cmd.Prepare();
    const auto& cols = cmd.Columns();
    ASSERT_EQ(cols.size(), 3u);
    EXPECT_EQ(cols[0].Name, QString::fromUtf8("DESCRIÇÃO"));
    EXPECT_EQ(cols[0].OriginTable, QString::fromUtf8("AÇÕES"));
    EXPECT_EQ(cols[0].OriginColumn, QString::fromUtf8("DESCRIÇÃO"));
    EXPECT_EQ(cols[1].Name, QString::fromUtf8("AÇÃO"));
    EXPECT_EQ(cols[2].Name, QString::fromUtf8("Preço €"));
}

} // namespace DbCommandRegional

} // namespace DbCommandTest_
