// The advisory lock of a file: one holder at a time, in one process or in
// two; a holder's death frees it, and the file it leaves is no obstacle.
#include "platform/os/TTravaArquivo.h"
#include "platform/testkit/SemTravas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TravaArquivoTest_ {

TEST(TravaArquivo, OneHolderAtATimeAndTheFileGoesWithTheLast)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral(".TRAVA"));
    int erro = -1;
    auto primeira = TTravaArquivo::Obter(caminho, erro);
    ASSERT_TRUE(primeira);
    EXPECT_EQ(erro, 0);
    EXPECT_TRUE(QFile::exists(caminho));
    // Another holder of this process (another module) is refused too.
    EXPECT_FALSE(TTravaArquivo::Obter(caminho, erro));
    EXPECT_EQ(erro, EWOULDBLOCK);
    primeira.reset();
    EXPECT_FALSE(QFile::exists(caminho));
    auto segunda = TTravaArquivo::Obter(caminho, erro);
    EXPECT_TRUE(segunda);
    segunda.reset();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

TEST(TravaArquivo, ALeftFileIsNoObstacleAndAFolderMissingIsTheReason)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral(".TRAVA"));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("resto de uma estação desligada");
    f.close();
    int erro = -1;
    EXPECT_TRUE(TTravaArquivo::Obter(caminho, erro));
    EXPECT_FALSE(TTravaArquivo::Obter(dir.filePath(QStringLiteral("falta/.TRAVA")), erro));
    EXPECT_EQ(erro, ENOENT);
}

// Another process holds it, then is killed: its lock goes with it.
TEST(TravaArquivo, AnotherProcessHoldsItUntilItDies)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral(".TRAVA"));
    const QByteArray nome = QFile::encodeName(caminho);
    int canal[2];
    ASSERT_EQ(::pipe(canal), 0);
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        // Only calls safe after a fork of a threaded process.
        const int fd = ::open(nome.constData(), O_RDWR | O_CREAT, 0666);
        const char ok = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'S' : 'N';
        (void)::write(canal[1], &ok, 1);
        for (;;)
            ::pause();
    }
    ::close(canal[1]);
    char ok = 0;
    ASSERT_EQ(::read(canal[0], &ok, 1), 1);
    ::close(canal[0]);
    ASSERT_EQ(ok, 'S');
    int erro = -1;
    EXPECT_FALSE(TTravaArquivo::Obter(caminho, erro));
    EXPECT_EQ(erro, EWOULDBLOCK);
    ::kill(filho, SIGKILL);
    int estado = 0;
    ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    ASSERT_TRUE(QFile::exists(caminho));
    auto trava = TTravaArquivo::Obter(caminho, erro);
    EXPECT_TRUE(trava);
    EXPECT_EQ(erro, 0);
}

// On a file system without locks every caller gets one, which says it
// excludes no one; elsewhere it does.
TEST(TravaArquivo, WithoutLocksTheLockSaysItExcludesNoOne)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral(".TRAVA"));
    int erro = -1;
    {
        auto trava = TTravaArquivo::Obter(caminho, erro);
        ASSERT_TRUE(trava);
        EXPECT_TRUE(trava->Exclusiva());
    }
    const SemTravasDeArquivo semTravas;
    auto primeira = TTravaArquivo::Obter(caminho, erro);
    ASSERT_TRUE(primeira);
    EXPECT_EQ(erro, 0);
    EXPECT_FALSE(primeira->Exclusiva());
    auto segunda = TTravaArquivo::Obter(caminho, erro);
    ASSERT_TRUE(segunda);
    EXPECT_FALSE(segunda->Exclusiva());
}

} // namespace TravaArquivoTest_
