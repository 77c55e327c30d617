/*
 * Writes small golden and produced files into a temporary folder and checks both the verdict of
 * the comparison and the wording of its failures. mensagem() carries the mismatch cases: it writes
 * the pair, compares them and returns the message, in which the tests look for fragments.
 * Rewriting depends on an environment variable, which the fixture clears and one test sets for a
 * limited scope.
 */
#include "platform/testkit/GoldenFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace GoldenFileTest_ {

// A failed ASSERT leaves only this function: the test is marked as failed, but its caller carries
// on. The folder must already exist, as QFile does not create it.
void grava(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A file that cannot be opened reads as empty, so compare the result with content that is not
// empty.
QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Sets or clears an environment variable for the scope, then puts back what was there.
class Ambiente {
public:
    // The old state is read in the initializers, before the body changes it. A null array clears
    // the variable; an empty one that is not null goes to qputenv.
    Ambiente(const char* nome, const QByteArray& valor)
        : m_nome(nome), m_tinha(qEnvironmentVariableIsSet(nome)), m_anterior(qgetenv(nome))
    {
        if (valor.isNull())
            qunsetenv(nome);
        else
            qputenv(nome, valor);
    }
    ~Ambiente()
    {
        if (m_tinha)
            qputenv(m_nome, m_anterior);
        else
            qunsetenv(m_nome);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; a string literal does.
    const char* m_nome;
    // qgetenv gives an empty array for an unset variable as well as for an empty one; this flag
    // tells them apart when restoring.
    bool m_tinha;
    QByteArray m_anterior;
};

class GoldenFileCompare : public ::testing::Test {
protected:
    // Must stay declared before the two paths, whose initializers call it. The folder is removed
    // when the fixture is destroyed.
    QTemporaryDir dir;
    // A rewrite asked for in the caller's shell must not rewrite the tests' own files.
    Ambiente semRegravar{"GAVRO_REGRAVAR_GOLDEN", QByteArray()};
    QString golden = dir.filePath(QStringLiteral("caso.CSV"));
    QString produzido = dir.filePath(QStringLiteral("gerado.CSV"));

    // Both files are overwritten on each call, so one test can compare several pairs. The pair
    // must differ, or the expectation inside fails.
    std::string mensagem(const QByteArray& esperado, const QByteArray& gerado)
    {
        grava(golden, esperado);
        grava(produzido, gerado);
        const ::testing::AssertionResult r = ::GoldenFile::Compare(produzido, golden);
        EXPECT_FALSE(r);
        return r.message();
    }
};

} // namespace GoldenFileTest_

using GoldenFileTest_::GoldenFileCompare;

TEST_F(GoldenFileCompare, EqualBytesPass)
{
    GoldenFileTest_::grava(golden, QByteArray("10;S\xe3o; ;\r\n99;\r\n"));
    GoldenFileTest_::grava(produzido, QByteArray("10;S\xe3o; ;\r\n99;\r\n"));
    EXPECT_TRUE(::GoldenFile::Compare(produzido, golden));
    EXPECT_GOLDEN(produzido, golden);
}

TEST_F(GoldenFileCompare, MismatchShowsTheFirstDifferingLineFieldByField)
{
    // Fields are numbered from 1 and keep their semicolon, so 20;X;Y;Z; has four, and the line end
    // counts as the fifth.
    const std::string m = mensagem("10;A;\r\n20;X;Y;Z;\r\n30;\r\n", "10;A;\r\n20;X;W;Z;\r\n30;\r\n");
    EXPECT_NE(m.find("first difference at line 2"), std::string::npos) << m;
    EXPECT_NE(m.find("golden:   20;X;Y;Z;\\r\\n"), std::string::npos) << m;
    EXPECT_NE(m.find("produced: 20;X;W;Z;\\r\\n"), std::string::npos) << m;
    EXPECT_NE(m.find("*   3  Y; | W;"), std::string::npos) << m;  // the differing field, marked
    EXPECT_NE(m.find("    2  X; | X;"), std::string::npos) << m;  // an equal one, not marked
    EXPECT_NE(m.find("    5  \\r\\n | \\r\\n"), std::string::npos) << m; // the line end after the last ";"
}

TEST_F(GoldenFileCompare, CrLfAgainstLfIsNamed)
{
    const std::string m = mensagem("10;A;\r\n99;\r\n", "10;A;\n99;\n");
    EXPECT_NE(m.find("first difference at line 1"), std::string::npos) << m;
    EXPECT_NE(m.find("line ends differ: golden CR LF, produced LF"), std::string::npos) << m;
    EXPECT_NE(m.find("produced: 10;A;\\n"), std::string::npos) << m;
}

TEST_F(GoldenFileCompare, MissingLastLineEndIsNamed)
{
    const std::string m = mensagem("10;A;\r\n20;B;\r\n", "10;A;\r\n20;B;");
    EXPECT_NE(m.find("line end of line 2 differs: golden CR LF, produced none (end of file)"), std::string::npos) << m;
}

TEST_F(GoldenFileCompare, Utf8AgainstIso88591IsNamedAndHighBytesShown)
{
    // The letter ã is the single byte E3 in ISO-8859-1 and the pair C3 A3 in UTF-8.
    const std::string m = mensagem(QByteArray("10;S\xe3o;\r\n"), QByteArray("10;S\xc3\xa3o;\r\n"));
    EXPECT_NE(m.find("encoding differs: golden ISO-8859-1, produced UTF-8"), std::string::npos) << m;
    EXPECT_NE(m.find("*   2  S\\xE3o; | S\\xC3\\xA3o;"), std::string::npos) << m;
}

TEST_F(GoldenFileCompare, ExtraLineOfTheProducedFile)
{
    const std::string m = mensagem("99;\r\n", "10;A;\r\n99;\r\n");
    EXPECT_NE(m.find("golden: 1 lines"), std::string::npos) << m;
    EXPECT_NE(m.find("produced: 2 lines"), std::string::npos) << m;
    const std::string m2 = mensagem("10;A;\r\n99;\r\n", "10;A;\r\n");
    EXPECT_NE(m2.find("first difference at line 2"), std::string::npos) << m2;
    EXPECT_NE(m2.find("produced: (no such line)"), std::string::npos) << m2;
}

TEST_F(GoldenFileCompare, RewriteModeWritesTheGoldenFileAndStillFails)
{
    GoldenFileTest_::grava(produzido, QByteArray("10;novo;\r\n"));
    // The folders golden/AM/EMP do not exist yet, so the rewrite has to create them as well.
    const QString novo = dir.filePath(QStringLiteral("golden/AM/EMP/caso.CSV"));
    {
        GoldenFileTest_::Ambiente regravar("GAVRO_REGRAVAR_GOLDEN", "1");
        const ::testing::AssertionResult r = ::GoldenFile::Compare(produzido, novo);
        EXPECT_FALSE(r);
        EXPECT_NE(std::string(r.message()).find("golden file rewritten"), std::string::npos) << r.message();
        EXPECT_EQ(GoldenFileTest_::le(novo), QByteArray("10;novo;\r\n"));
        // Equal bytes fail as well: nothing passes in this mode.
        EXPECT_FALSE(::GoldenFile::Compare(produzido, novo));
    }
    // The inner scope has ended and the variable is cleared again, so the file just written now
    // compares as equal.
    EXPECT_TRUE(::GoldenFile::Compare(produzido, novo));
}

TEST_F(GoldenFileCompare, MissingGoldenFileFailsAndSaysHowToWriteIt)
{
    GoldenFileTest_::grava(produzido, "99;\r\n");
    const ::testing::AssertionResult r = ::GoldenFile::Compare(produzido, dir.filePath(QStringLiteral("nada.CSV")));
    EXPECT_FALSE(r);
    EXPECT_NE(std::string(r.message()).find("GAVRO_REGRAVAR_GOLDEN=1"), std::string::npos) << r.message();
}

TEST(GoldenFileVisible, ControlsAndHighBytes)
{
    // CR and LF get letters and other controls hex, so a tab shows as \x09. The backslash is
    // doubled to keep real ones apart from escapes.
    EXPECT_EQ(::GoldenFile::Visible(QByteArray("a\r\n\t\x01\\\x80\xff", 8)), QStringLiteral("a\\r\\n\\x09\\x01\\\\\\x80\\xFF"));
}

TEST(GoldenFileSource, PathUnderTheSourceTree)
{
    // This looks on the disk, so the source tree must be present where the test runs.
    EXPECT_TRUE(QFile::exists(::GoldenFile::SourcePath(QStringLiteral("platform/testkit/GoldenFile.h"))));
}
