/*
 * Exercises TIniFile on real files in a temporary folder: the tests write exact bytes, read or
 * edit through the class and compare the result, often byte for byte. Lookups ignore case and the
 * first match wins, edits change only the lines concerned, and both Windows-1252 and UTF-8 with a
 * byte order mark keep their encoding. Reads fall back to the caller's default, while a write that
 * cannot be done throws and leaves the file as it was. The object follows the file's current
 * content, so the tests may change it behind an open object.
 */
#include "platform/base/Exception.h"
#include "platform/ini/TIniFile.h"
#include "platform/text/Codec.h"
#include "platform/testkit/Printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace TIniFileTest_ {

// GoogleTest builds a new fixture for each test, so each has its own folder, and the INI file does
// not exist until the test creates it.
class IniFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Initialized from dir, so it must stay declared after it.
    QString path = dir.filePath(QStringLiteral("KWIM.INI"));

    // Replaces the whole content, and the file is flushed and closed when f goes out of scope. A
    // failed ASSERT returns from put only; the calling test goes on.
    void put(const QByteArray& bytes, const QString& p = {})
    {
        QFile f(p.isEmpty() ? path : p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Returns raw bytes so that encoding and line breaks are compared too. A file that cannot be
    // opened gives "<missing>", which keeps it distinct from an empty one.
    QByteArray bytes(const QString& p = {})
    {
        QFile f(p.isEmpty() ? path : p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static QByteArray cp1252(const char* utf8) { return Codec::toCp1252(QString::fromUtf8(utf8)); }
};

// CP1252 bytes, CR LF, comments, duplicates and lines that are no keys.
const QByteArray kSuiteFile = Codec::toCp1252(QString::fromUtf8(
    "; configuração da instalação\r\n"
    "[KWIM]\r\n"
    "Ano = 2024\r\n"
    "Servidor=  srv01  \r\n"
    "Caminho_Base_Dados=\"C:\\KWIM_8\\DADOS\\\"\r\n"
    "Tipo='TERMINAL'\r\n"
    "Aspas=\"só uma\r\n"
    "ano=1999\r\n"
    "linha sem igual\r\n"
    "#  comentário\r\n"
    "\r\n"
    "[ analytics ]\r\n"
    "cidade=São Paulo\r\n"
    "[vazia]\r\n"
    "; nada aqui\r\n"
    "[kwim]\r\n"
    "Ano=2000\r\n"
    "Extra=1\r\n"));


TEST_F(IniFileTest, LooksUpCaseInsensitivelyFirstOccurrenceWins)
{
    put(kSuiteFile);
    TIniFile ini(path);
    EXPECT_EQ(ini.State(), TIniFile::FileState::Readable);
    // The same section also holds ano=1999 and the second [kwim] holds Ano=2000; neither may be
    // returned.
    EXPECT_EQ(ini.ReadString(QStringLiteral("kwim"), QStringLiteral("ANO"), QStringLiteral("x")), QStringLiteral("2024"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("KWIM"), QStringLiteral("Servidor"), {}), QStringLiteral("srv01"));
    // The enclosing pair of quotes is dropped, and the backslash before the closing quote does not
    // escape it.
    EXPECT_EQ(ini.ReadString(QStringLiteral("KWIM"), QStringLiteral("Caminho_Base_Dados"), {}),
              QStringLiteral("C:\\KWIM_8\\DADOS\\"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("KWIM"), QStringLiteral("Tipo"), {}), QStringLiteral("TERMINAL"));
    // A quote without its partner belongs to the value.
    EXPECT_EQ(ini.ReadString(QStringLiteral("KWIM"), QStringLiteral("Aspas"), {}), QString::fromUtf8("\"só uma"));
    // a key of the second [kwim] is not seen: the first section wins
    EXPECT_EQ(ini.ReadString(QStringLiteral("KWIM"), QStringLiteral("Extra"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("KWIM"), QStringLiteral("linha sem igual"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Analytics"), QStringLiteral("CIDADE"), {}), QString::fromUtf8("São Paulo"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("GAVRO"), QStringLiteral("MES"), QStringLiteral("-1")), QStringLiteral("-1"));

    // Duplicates are listed once, in the spelling of the first: ano=1999 adds nothing, nor does
    // the line without an equals sign.
    EXPECT_EQ(ini.ReadSection(QStringLiteral("kwim")),
              (QStringList{"Ano", "Servidor", "Caminho_Base_Dados", "Tipo", "Aspas"}));
    // A section without keys is listed here although SectionExists denies it below. Blanks inside
    // the brackets are not part of the name.
    EXPECT_EQ(ini.ReadSections(), (QStringList{"KWIM", "analytics", "vazia"}));
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("analytics")), QStringList{QString::fromUtf8("cidade=São Paulo")});
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("KWIM"), QStringLiteral("tipo")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("KWIM"), QStringLiteral("Extra")));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("ANALYTICS")));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("vazia"))); // no key in it
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("GAVRO")));
}

TEST_F(IniFileTest, RewriteTouchesOnlyWhatChanged)
{
    put(kSuiteFile);
    TIniFile ini(path);
    // The line keeps its place and the file's spelling of the key, Ano rather than ANO, but loses
    // the blanks around the equals sign.
    ini.WriteString(QStringLiteral("kwim"), QStringLiteral("ANO"), QStringLiteral("2025"));
    // A new key goes after the last key of the first matching section, ahead of the keyless line
    // and comment that follow it.
    ini.WriteString(QStringLiteral("KWIM"), QStringLiteral("Novo"), QString::fromUtf8("Ação"));
    // With no key to follow, the new one goes right under the header, before the section's
    // comment.
    ini.WriteInteger(QStringLiteral("vazia"), QStringLiteral("N"), -3);
    // A section the file lacks is appended at its end, and true is stored as 1.
    ini.WriteBool(QStringLiteral("GAVRO"), QStringLiteral("CHLICITACAO"), true);
    // The file has blanks around srv01, yet the value reads the same, so the line must keep them.
    ini.WriteString(QStringLiteral("KWIM"), QStringLiteral("Servidor"), QStringLiteral("srv01")); // unchanged

    QByteArray expected = kSuiteFile;
    expected.replace("Ano = 2024\r\n", "Ano=2025\r\n");
    expected.replace("ano=1999\r\n", "ano=1999\r\n" + cp1252("Novo=Ação\r\n"));
    expected.replace("[vazia]\r\n", "[vazia]\r\nN=-3\r\n");
    expected += "[GAVRO]\r\nCHLICITACAO=1\r\n";
    EXPECT_EQ(bytes(), expected);
    EXPECT_EQ(TIniFile(path).ReadString(QStringLiteral("KWIM"), QStringLiteral("novo"), {}), QString::fromUtf8("Ação"));
}

TEST_F(IniFileTest, EraseSectionAndDeleteKey)
{
    put(kSuiteFile);
    TIniFile ini(path);
    ini.EraseSection(QStringLiteral("KWIM")); // both [KWIM] and [kwim], with their comments
    ini.DeleteKey(QStringLiteral("analytics"), QStringLiteral("CIDADE"));
    // Deleting a key that is not there is no error.
    ini.DeleteKey(QStringLiteral("analytics"), QStringLiteral("nenhuma"));
    // The leading comment precedes the first section and so survives its removal. [ analytics ]
    // keeps its header after losing its only key.
    EXPECT_EQ(bytes(), cp1252("; configuração da instalação\r\n[ analytics ]\r\n[vazia]\r\n; nada aqui\r\n"));
    EXPECT_EQ(ini.ReadSections(), (QStringList{"analytics", "vazia"}));

    put("[A]\nk=1\nK=2\n[B]\nk=3\n");
    // Both k=1 and K=2 must go; removing only the first would bring the second into view. The k of
    // [B] is not touched.
    ini.DeleteKey(QStringLiteral("a"), QStringLiteral("k"));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("A"), QStringLiteral("k")));
    EXPECT_EQ(bytes(), QByteArray("[A]\n[B]\nk=3\n"));
}

TEST_F(IniFileTest, KeepsTheFilesLineBreaks)
{
    TIniFile ini(path);
    // LF is the file's own break, so added lines use it as well. The last line has none and must
    // get one before z=3 can follow.
    put("[A]\nx=1\n\n[B]\ny=2");
    ini.WriteString(QStringLiteral("B"), QStringLiteral("z"), QStringLiteral("3"));
    // Goes after x=1 and before the blank line, which keeps separating the sections.
    ini.WriteString(QStringLiteral("A"), QStringLiteral("w"), QStringLiteral("4"));
    EXPECT_EQ(bytes(), QByteArray("[A]\nx=1\nw=4\n\n[B]\ny=2\nz=3\n"));

    // The same object met LF a moment ago; the break style has to come from the present content.
    put("[A]\r\nx=1"); // no break after the last line
    ini.WriteString(QStringLiteral("C"), QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_EQ(bytes(), QByteArray("[A]\r\nx=1\r\n[C]\r\nk=v\r\n"));
}

TEST_F(IniFileTest, ValuesReadBackAsWritten)
{
    TIniFile ini(path);
    const QString values[] = {QStringLiteral("  blanks  "), QStringLiteral("\"quoted\""), QStringLiteral("'x'"),
                              QString(), QStringLiteral("a=b;c"), QStringLiteral("\"")};
    // A fresh object reads each value, so it must have reached the file. The default "d" equals
    // none of the values, which shows that the empty string was stored and not merely missing.
    for (const QString& v : values) {
        ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), v);
        EXPECT_EQ(TIniFile(path).ReadString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("d")), v)
            << v.toStdString();
    }
    // Quotes are added on writing because the leading blank would otherwise be trimmed on reading.
    ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral(" x"));
    EXPECT_EQ(bytes(), QByteArray("[S]\r\nK=\" x\"\r\n"));
}

TEST_F(IniFileTest, RefusesWhatTheFormatCannotHold)
{
    put("[S]\r\nK=1\r\n");
    const QByteArray before = bytes();
    TIniFile ini(path);
    // Such a line would read back as key a with the value b=1.
    EXPECT_THROW(ini.WriteString(QStringLiteral("S"), QStringLiteral("a=b"), QStringLiteral("1")), EIniFileException);
    // Would read back as a comment, so the key would be lost.
    EXPECT_THROW(ini.WriteString(QStringLiteral("S"), QStringLiteral("; x"), QStringLiteral("1")), EIniFileException);
    EXPECT_THROW(ini.WriteString(QStringLiteral("S"), QString(), QStringLiteral("1")), EIniFileException);
    EXPECT_THROW(ini.WriteString(QStringLiteral("S]"), QStringLiteral("K"), QStringLiteral("1")), EIniFileException);
    // The break would put b=2 on a line of its own, as another key.
    EXPECT_THROW(ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("a\r\nb=2")),
                 EIniFileException);
    EXPECT_EQ(bytes(), before);
}

TEST_F(IniFileTest, TypedReads)
{
    put("[S]\r\na=12\r\nb= -7 \r\nc=$1F\r\nd=0x10\r\ne=abc\r\nf=\r\ng=99999999999\r\n"
        "t=1\r\nu=0\r\nv=2\r\nw=S\r\nx=1,5\r\ny=1.5\r\n");
    TIniFile ini(path);
    // The default 99 marks what is not accepted as an integer: text, an empty value, a missing
    // key, and 99999999999, which does not fit a 32-bit int. $1F and 0x10 are both read as
    // hexadecimal, 31 and 16.
    struct {
        const char* key;
        int value;
    } ints[] = {{"a", 12}, {"b", -7}, {"c", 31}, {"d", 16}, {"e", 99}, {"f", 99}, {"g", 99}, {"none", 99}};
    for (const auto& c : ints)
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QString::fromLatin1(c.key), 99), c.value) << c.key;
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("S"), QStringLiteral("t"), false));
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("S"), QStringLiteral("u"), true));
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("S"), QStringLiteral("v"), false));
    // S is no boolean, so the default comes back; asking with both defaults rules out a fixed
    // result.
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("S"), QStringLiteral("w"), true));
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("S"), QStringLiteral("w"), false));
    // The decimal separator is a comma: 1,5 is read as 1.5, while 1.5 with a point gives the
    // default -1. Writing follows the same rule, so 2.25 is stored as 2,25.
    EXPECT_EQ(ini.ReadFloat(QStringLiteral("S"), QStringLiteral("x"), 0), 1.5);
    EXPECT_EQ(ini.ReadFloat(QStringLiteral("S"), QStringLiteral("y"), -1), -1);
    ini.WriteBool(QStringLiteral("S"), QStringLiteral("t"), false);
    ini.WriteFloat(QStringLiteral("S"), QStringLiteral("x"), 2.25);
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("t"), {}), QStringLiteral("0"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("x"), {}), QStringLiteral("2,25"));
}

TEST_F(IniFileTest, Utf8FileWithBomStaysUtf8)
{
    put("\xEF\xBB\xBF[S]\r\nnome=S\xC3\xA3o\r\n");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("nome"), {}), QString::fromUtf8("São"));
    // The letter ő has no Windows-1252 byte, so this write works only because the byte order mark
    // makes the file UTF-8.
    ini.WriteString(QStringLiteral("S"), QStringLiteral("outro"), QString::fromUtf8("Érdő"));
    EXPECT_EQ(bytes(), QByteArray("\xEF\xBB\xBF[S]\r\nnome=S\xC3\xA3o\r\noutro=\xC3\x89rd\xC5\x91\r\n"));
}

TEST_F(IniFileTest, Cp1252FileRefusesWhatItCannotHold)
{
    put("[S]\r\nk=1\r\n");
    TIniFile ini(path);
    // The dash and the euro sign fit, as Windows-1252 bytes 96 and 80.
    ini.WriteString(QStringLiteral("S"), QStringLiteral("k"), QString::fromUtf8("São João – 5 €"));
    const QByteArray before = bytes();
    EXPECT_EQ(before, QByteArray("[S]\r\nk=S\xE3o Jo\xE3o \x96 5 \x80\r\n"));
    // Throws instead of storing a substitute, which would lose text silently. The next call shows
    // the same for a section name.
    EXPECT_THROW(ini.WriteString(QStringLiteral("S"), QStringLiteral("k"), QString::fromUtf8("Érdő")), EEncodingError);
    EXPECT_THROW(ini.WriteString(QString::fromUtf8("Ő"), QStringLiteral("k"), QStringLiteral("1")), EEncodingError);
    EXPECT_EQ(bytes(), before);
    // The refused value must not linger in the object either.
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("k"), {}), QString::fromUtf8("São João – 5 €"));
}

TEST_F(IniFileTest, MissingFileGivesDefaultsAndIsCreatedOnFirstWrite)
{
    TIniFile ini(path);
    EXPECT_EQ(ini.State(), TIniFile::FileState::Missing);
    // A missing file is no error for Load, unlike an unreadable one.
    EXPECT_NO_THROW(ini.Load());
    EXPECT_EQ(ini.ReadString(QStringLiteral("KWIM"), QStringLiteral("Tipo"), QStringLiteral("TERMINAL")),
              QStringLiteral("TERMINAL"));
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    // Erasing from a missing file must not create it.
    ini.EraseSection(QStringLiteral("KWIM"));
    EXPECT_FALSE(QFile::exists(path));
    ini.WriteString(QStringLiteral("analytics"), QStringLiteral("cidade"), QString::fromUtf8("Curitibanos é"));
    // A new file starts as Windows-1252 without a mark, é being the single byte E9, and with CR LF
    // breaks.
    EXPECT_EQ(bytes(), QByteArray("[analytics]\r\ncidade=Curitibanos \xE9\r\n"));
    EXPECT_EQ(ini.State(), TIniFile::FileState::Readable);

    // The first write creates the file but not the folders leading to it.
    TIniFile nowhere(dir.filePath(QStringLiteral("no/such/folder/GAVROPARAM.ini")));
    EXPECT_EQ(nowhere.State(), TIniFile::FileState::Missing);
    EXPECT_THROW(nowhere.WriteString(QStringLiteral("GAVRO"), QStringLiteral("MES"), QStringLiteral("1")),
                 EIniFileException);
}

TEST_F(IniFileTest, SeesChangesMadeByOthers)
{
    put("[KWIM]\r\nAno=2024\r\n");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString(QStringLiteral("KWIM"), QStringLiteral("Ano"), {}), QStringLiteral("2024"));
    // Both contents have the same length and follow closely on each other, so comparing sizes
    // alone would miss the change.
    put("[KWIM]\r\nAno=2025\r\n");
    EXPECT_EQ(ini.ReadString(QStringLiteral("KWIM"), QStringLiteral("Ano"), {}), QStringLiteral("2025"));
    TIniFile other(path);
    other.WriteString(QStringLiteral("KWIM"), QStringLiteral("Servidor"), QStringLiteral("srv"));
    // This object last read the file before Servidor was added; writing from that older content
    // would drop the line.
    ini.WriteString(QStringLiteral("KWIM"), QStringLiteral("Tipo"), QStringLiteral("LOCAL"));
    EXPECT_EQ(bytes(), QByteArray("[KWIM]\r\nAno=2025\r\nServidor=srv\r\nTipo=LOCAL\r\n"));
}

TEST_F(IniFileTest, UnreadableFileIsReportedAndNeverOverwritten)
{
    // A folder where the file should be: present, yet no file to read.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("KWIM.INI")));
    TIniFile ini(path);
    EXPECT_EQ(ini.State(), TIniFile::FileState::Unreadable);
    EXPECT_FALSE(ini.ErrorText().isEmpty());
    // Plain reads still give the default without complaint; Load is the call that reports the
    // trouble.
    EXPECT_EQ(ini.ReadString(QStringLiteral("KWIM"), QStringLiteral("Ano"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_THROW(ini.Load(), EIniFileException);
    EXPECT_THROW(ini.WriteString(QStringLiteral("KWIM"), QStringLiteral("Ano"), QStringLiteral("1")),
                 EIniFileException);
    EXPECT_TRUE(QFileInfo(path).isDir());

    // A file in two-byte units would be ruined by a single-byte rewrite.
    const QString wide = dir.filePath(QStringLiteral("wide.ini"));
    const QByteArray utf16("\xFF\xFE[\0S\0]\0\r\0\n\0", 14);
    put(utf16, wide);
    TIniFile w(wide);
    EXPECT_EQ(w.State(), TIniFile::FileState::Unreadable);
    EXPECT_THROW(w.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("1")), EIniFileException);
    EXPECT_EQ(bytes(wide), utf16);
}

TEST_F(IniFileTest, FileWithoutReadPermission)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads files whatever their permissions";
    put("[KWIM]\r\nAno=2024\r\n");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
    TIniFile ini(path);
    EXPECT_EQ(ini.State(), TIniFile::FileState::Unreadable);
    EXPECT_THROW(ini.Load(), EIniFileException);
    EXPECT_THROW(ini.WriteString(QStringLiteral("KWIM"), QStringLiteral("Ano"), QStringLiteral("1")),
                 EIniFileException);
    // The owner needs access again, or bytes() would return "<missing>" instead of the untouched
    // content.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(bytes(), QByteArray("[KWIM]\r\nAno=2024\r\n"));
}

TEST_F(IniFileTest, RewriteKeepsPermissionsAndLeavesNoTemporaryFile)
{
    put("[S]\r\nk=1\r\n");
    const auto perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, perms));
    TIniFile ini(path);
    ini.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"));
    // QFile::permissions also reports separate bits for the current user, which perms does not
    // contain, so only owner, group and others are compared.
    const auto ugo = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                     QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                     QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(path) & ugo, perms);
    // Hidden entries are included so that a leftover file with a leading dot would show up.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"KWIM.INI"});
}

} // namespace TIniFileTest_
