/*
 * Checks four parts of the database layer in turn: how engine status codes become exception kinds,
 * how the private engine root folder is prepared, where the cache folder lies, and whether a
 * database under an accented path opens when the process starts in a plain locale. The
 * FirebirdRoot fixture builds a fake system folder from small text files, so its tests need no
 * installed engine. The cache tests steer the result through environment variables held for the
 * length of a block. The locale test runs its own executable a second time, because a process's
 * starting locale has to be set from outside.
 */
#include "platform/base/Exception.h"
#include "platform/db/EFDDBEngineException.h"
#include "platform/db/FirebirdEnv.h"
#include "platform/db/TFDConnection.h"
#include "platform/testkit/Printers.h"
#include "platform/testkit/Scopes.h"
#include "platform/testkit/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ibase.h>
#include <langinfo.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DbEngineTest_ {

using E = EFDDBEngineException;

// A status vector often opens with general codes. In the first case isc_dsql_error and isc_sqlerr
// decide nothing and isc_dsql_relation_err gives ekObjNotExists. An unmapped code such as
// isc_convert_error, and an empty vector, both end in ekOther.
TEST(DbEngineException, KindComesFromTheFirstMeaningfulCode)
{
    struct Case {
        std::vector<long> codes;
        E::Kind kind;
    };
    const Case cases[] = {
        {{isc_dsql_error, isc_sqlerr, isc_dsql_relation_err, isc_random, isc_dsql_line_col_error}, E::ekObjNotExists},
        {{isc_unique_key_violation, isc_random}, E::ekUKViolated},
        {{isc_no_dup, isc_random}, E::ekUKViolated},
        {{isc_foreign_key, isc_foreign_key_target_doesnt_exist}, E::ekFKViolated},
        {{isc_lock_conflict, isc_deadlock, isc_update_conflict, isc_concurrent_transaction}, E::ekRecordLocked},
        {{isc_lock_timeout, isc_deadlock}, E::ekRecordLocked},
        {{isc_network_error, isc_net_connect_err}, E::ekServerGone},
        {{isc_net_read_err}, E::ekServerGone},
        {{isc_att_shutdown}, E::ekServerGone},
        {{isc_login}, E::ekUserPwdInvalid},
        {{isc_io_error, isc_io_open_err}, E::ekCannotOpenDatabase},
        {{isc_bad_db_format}, E::ekCannotOpenDatabase},
        {{isc_not_valid}, E::ekCheckViolated},
        {{isc_convert_error}, E::ekOther},
        {{}, E::ekOther},
    };
    for (const Case& c : cases) {
        // front() on an empty vector is undefined, so the last case traces as 0.
        SCOPED_TRACE(c.codes.empty() ? 0 : c.codes.front());
        EXPECT_EQ(E::kindOf(c.codes), c.kind);
    }
}

// The table and column errors share their first two codes, so the predicates must look past them
// to tell a missing table from a missing column.
TEST(DbEngineException, PredicatesReadTheCodes)
{
    E table("t", {isc_dsql_error, isc_sqlerr, isc_dsql_relation_err}, -204, "42S02");
    E column("c", {isc_dsql_error, isc_sqlerr, isc_dsql_field_err}, -206, "42S22");
    E lost("l", {isc_net_write_err}, -902, "08006");
    EXPECT_TRUE(table.isMissingTable());
    EXPECT_FALSE(table.isMissingColumn());
    EXPECT_TRUE(column.isMissingColumn());
    EXPECT_FALSE(column.isMissingTable());
    EXPECT_TRUE(lost.isConnectionLost());
    // The code that says the connection is gone, wherever the status has it.
    EXPECT_EQ(lost.connectionLostCode(), isc_net_write_err);
    // Two codes here tell of a lost connection. The first in status order is reported, even though
    // isc_random stands before it.
    EXPECT_EQ(E("r", {isc_random, isc_network_error, isc_net_read_err}, -902, "08006").connectionLostCode(),
              isc_network_error);
    // Zero means that no code in the status speaks of a lost connection.
    EXPECT_EQ(table.connectionLostCode(), 0);
    EXPECT_TRUE(table.hasGdsCode(isc_sqlerr));
    EXPECT_FALSE(table.hasGdsCode(isc_login));
    EXPECT_EQ(column.sqlCode(), -206);
    EXPECT_EQ(column.sqlState(), "42S22");
}

// Supplies a made-up system folder and the path of a root that does not exist yet, so PrepareRoot
// has to create the whole chain of folders itself. Both lie in a temporary directory that is
// removed with the fixture.
class FirebirdRoot : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        system = m_dir.filePath("system");
        root = m_dir.filePath("cache/gavro/firebird3");
        QDir().mkpath(system + "/plugins");
        QDir().mkpath(system + "/intl");
        write(system + "/firebird.msg", "messages");
        write(system + "/plugins.conf", "plugins");
        write(system + "/intl/libfbintl.so", "charsets v1");
        write(system + "/intl/fbintl.conf", "charset list");
    }
    // Returns void because the ASSERT macros leave the function with a plain return. Truncation
    // matters when a file is written again, and the QFile destructor flushes and closes it before
    // PrepareRoot looks at it.
    static void write(const QString& path, const QByteArray& content)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    // A file that cannot be opened reads as empty. Comparisons with the system files still mean
    // something, because SetUp gives them all some content.
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    QString system;
    QString root;
};

TEST_F(FirebirdRoot, SaysSuperClassicAndBorrowsTheRest)
{
    FirebirdEnv::PrepareRoot(root, system);
    EXPECT_EQ(read(root + "/firebird.conf"), "ServerMode = SuperClassic\n");
    for (const char* link : {"plugins", "firebird.msg", "plugins.conf"}) {
        SCOPED_TRACE(link);
        QFileInfo fi(root + "/" + link);
        EXPECT_TRUE(fi.isSymLink());
        EXPECT_EQ(fi.symLinkTarget(), system + "/" + link);
    }
    // These files must be real copies inside a real intl folder, while the entries of the loop
    // above only point back to the system folder.
    for (const char* copy : {"intl/libfbintl.so", "intl/fbintl.conf"}) {
        SCOPED_TRACE(copy);
        QFileInfo fi(root + "/" + copy);
        EXPECT_FALSE(fi.isSymLink()); // the engine does not take a linked charset module
        EXPECT_EQ(read(fi.filePath()), read(system + "/" + copy));
    }
    // No temporary file may stay directly in the root once the preparation has finished. Hidden
    // names are listed too.
    EXPECT_TRUE(QDir(root).entryList(QStringList("*.tmp*"), QDir::Hidden | QDir::Files).isEmpty());
}

TEST_F(FirebirdRoot, CopiesAgainWhenTheSystemFileChanges)
{
    FirebirdEnv::PrepareRoot(root, system);
    // The text grows from 11 to 19 bytes, so the size alone gives this change away.
    write(system + "/intl/libfbintl.so", "charsets v2, longer");
    FirebirdEnv::PrepareRoot(root, system);
    EXPECT_EQ(read(root + "/intl/libfbintl.so"), "charsets v2, longer");

    // Same size, other time: copied as well.
    write(system + "/intl/libfbintl.so", "charsets v3, longer");
    // The v3 text has the same 19 bytes as v2, which leaves only the modification time to tell
    // them apart. It is set to 2020, older than the copy already made, so a check for "newer than
    // the copy" would miss it. setFileTime needs an open file, and ReadWrite opens it without
    // cutting the content.
    QFile f(system + "/intl/libfbintl.so");
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC), QFileDevice::FileModificationTime));
    f.close();
    FirebirdEnv::PrepareRoot(root, system);
    EXPECT_EQ(read(root + "/intl/libfbintl.so"), "charsets v3, longer");
}

TEST_F(FirebirdRoot, MissingSystemFilesAreReported)
{
    QFile::remove(system + "/intl/libfbintl.so");
    EXPECT_THROW(FirebirdEnv::PrepareRoot(root, system), EFDException);
}

// ---------------------------------------------------------------- the cache folder

TEST(FirebirdCache, FolderFromTheEnvironmentElseTheAccountEntry)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    {
        EnvironmentScope xdg("XDG_CACHE_HOME", QFile::encodeName(d.filePath("xdg")));
        // A different HOME shows which variable won: had XDG_CACHE_HOME been passed over, the
        // result would be /nao/usada/.cache. The XDG folder is taken as it is, with no .cache
        // added.
        EnvironmentScope home("HOME", QByteArray("/nao/usada"));
        EXPECT_EQ(FirebirdEnv::CacheFolder(), d.filePath("xdg"));
    }
    {
        // Only an absolute XDG_CACHE_HOME counts.
        EnvironmentScope xdg("XDG_CACHE_HOME", QByteArray("relativa/cache"));
        EnvironmentScope home("HOME", QFile::encodeName(d.filePath("casa")));
        EXPECT_EQ(FirebirdEnv::CacheFolder(), d.filePath("casa") + "/.cache");
    }
    {
        // Started without HOME (a service, a scheduler): the account's home folder.
        EnvironmentScope xdg("XDG_CACHE_HOME", std::nullopt);
        EnvironmentScope home("HOME", std::nullopt);
        const passwd* conta = ::getpwuid(::getuid());
        ASSERT_NE(conta, nullptr);
        // The entry's path is cleaned before the comparison, so a trailing slash in the account
        // data makes no difference.
        EXPECT_EQ(FirebirdEnv::CacheFolder(), QDir::cleanPath(QFile::decodeName(conta->pw_dir)) + "/.cache");
    }
}

// HOME set to "/" counts as having no home. The fallback is named after the user id, for example
// gavro-1000 for user 1000, and TMPDIR keeps it inside this test's own directory.
TEST(FirebirdCache, WithoutAHomeAPrivateFolderUnderTheTemporaryFolder)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    EnvironmentScope tmp("TMPDIR", QFile::encodeName(d.path()));
    EnvironmentScope xdg("XDG_CACHE_HOME", std::nullopt);
    EnvironmentScope home("HOME", QByteArray("/"));
    const QString esperada = d.filePath(QStringLiteral("gavro-%1").arg(::getuid()));
    EXPECT_EQ(FirebirdEnv::CacheFolder(), esperada);
    struct stat st {};
    // lstat does not follow links, so a link to a folder would fail the directory check below.
    ASSERT_EQ(::lstat(QFile::encodeName(esperada).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The mask drops the file type bits and leaves the permissions, which must give access to the
    // owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(FirebirdEnv::CacheFolder(), esperada); // found again

    // A folder others can enter, or a link, is not taken.
    ASSERT_EQ(::chmod(QFile::encodeName(esperada).constData(), 0755), 0);
    EXPECT_THROW(FirebirdEnv::CacheFolder(), EFDException);
    // The folder has to go first, since a link cannot be created over an existing name.
    ASSERT_TRUE(QDir(esperada).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(d.filePath("outra")));
    ASSERT_TRUE(QFile::link(d.filePath("outra"), esperada));
    EXPECT_THROW(FirebirdEnv::CacheFolder(), EFDException);
}

// The folder name ends in twelve hexadecimal digits, and a second call must give the same name, or
// the prepared root would not be found again.
TEST(FirebirdCache, TheEngineFolderIsThisProgramsOwn)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    EnvironmentScope xdg("XDG_CACHE_HOME", QFile::encodeName(d.path()));
    const QString raiz = FirebirdEnv::DefaultRoot();
    // The temporary path is escaped because it may hold characters with a meaning in a pattern.
    // Anchoring makes the whole path match, not just a part of it.
    const QRegularExpression forma(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(d.path() + "/gavro/firebird3-") + QStringLiteral("[0-9a-f]{12}")));
    EXPECT_TRUE(forma.match(raiz).hasMatch()) << raiz.toStdString();
    EXPECT_EQ(FirebirdEnv::DefaultRoot(), raiz);
    // Not the folder an earlier version shared with every copy of the program.
    EXPECT_NE(raiz, d.path() + "/gavro/firebird3");
}

// ---------------------------------------------------------------- the locale

// The part of the test that runs in a second runner under the plain locale.
const char* const kFilhoLocale = "GAVRO_TESTE_LOCALE_FILHO";

// Plays two parts. Without the marker variable it starts the runner again with the marker set and
// judges the outcome; with the marker it does the real check and returns. Without that return the
// second process would go on to start a third, and so on.
TEST(DbEngineLocale, AnAccentedFolderOpensUnderAPlainLocale)
{
    if (qEnvironmentVariableIsSet(kFilhoLocale)) {
        // Started with LC_ALL=C: the runner's start gave a UTF-8 character type.
        EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
        QTemporaryDir d;
        ASSERT_TRUE(d.isValid());
        const QString pasta = d.filePath(QString::fromUtf8("Prefeitura de São João/Exercício"));
        ASSERT_TRUE(QDir().mkpath(pasta));
        const QString base = pasta + QStringLiteral("/KWIM2026.FDB");
        // The template is copied under the accented path, so the engine receives a file name with
        // characters outside ASCII.
        ASSERT_TRUE(QFile::copy(TestDatabase::TemplatePath(), base));
        TFDConnection c;
        c.Params().SetUserName(TestDatabase::TestUser());
        c.Params().SetDatabase(base);
        c.Open();
        EXPECT_EQ(c.ExecSQLScalar(QStringLiteral("select 1 from rdb$database")).toInt64(), 1);
        return;
    }
    QProcess filho;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides the other locale variables, so the child starts in the plain locale
    // whatever the tester's settings are.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.remove(QStringLiteral("LANG"));
    env.insert(QString::fromLatin1(kFilhoLocale), QStringLiteral("1"));
    filho.setProcessEnvironment(env);
    // Error output is merged in as well, so a failure message below shows everything the child
    // wrote.
    filho.setProcessChannelMode(QProcess::MergedChannels);
    // The filter repeats this test's suite and name. It has to change together with them.
    filho.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=DbEngineLocale.AnAccentedFolderOpensUnderAPlainLocale")});
    // Waits at most 120000 ms, which is two minutes.
    ASSERT_TRUE(filho.waitForFinished(120000)) << filho.errorString().toStdString();
    const QString saida = QString::fromUtf8(filho.readAll());
    EXPECT_EQ(filho.exitCode(), 0) << saida.toStdString();
    // The exit code alone is not enough: a filter that matches no test can also end with 0. The
    // summary line proves that one test ran and passed.
    EXPECT_TRUE(saida.contains(QStringLiteral("[  PASSED  ] 1 test"))) << saida.toStdString();
}

} // namespace DbEngineTest_
