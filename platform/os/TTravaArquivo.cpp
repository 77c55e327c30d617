#include "platform/os/TTravaArquivo.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TTravaArquivo_ {

bool mesmoArquivo(int fd, const QByteArray& nome)
{
    struct stat aberto {}, nomeado {};
    return ::fstat(fd, &aberto) == 0 && ::stat(nome.constData(), &nomeado) == 0 && aberto.st_dev == nomeado.st_dev
           && aberto.st_ino == nomeado.st_ino;
}

bool semTravas(int erro) { return erro == ENOLCK || erro == EOPNOTSUPP || erro == ENOSYS; }

} // namespace TTravaArquivo_

std::unique_ptr<TTravaArquivo> TTravaArquivo::Obter(const QString& caminho, int& erro)
{
    const QByteArray nome = QFile::encodeName(caminho);
    // Another holder may let go (and remove the file) between the open and
    // the lock: the file then locked is no one's, and the name is tried again.
    for (int tentativa = 0; tentativa < 16; ++tentativa) {
        // Not inherited by the programs a run starts: the lock ends with the run.
        const int fd = ::open(nome.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) {
            erro = errno;
            return nullptr;
        }
        int r;
        do
            r = ::flock(fd, LOCK_EX | LOCK_NB);
        while (r != 0 && errno == EINTR);
        if (r != 0 && !TTravaArquivo_::semTravas(errno)) {
            erro = errno == EWOULDBLOCK ? EWOULDBLOCK : errno;
            ::close(fd);
            return nullptr;
        }
        if (r != 0 || TTravaArquivo_::mesmoArquivo(fd, nome)) {
            erro = 0;
            return std::unique_ptr<TTravaArquivo>(new TTravaArquivo(caminho, fd, r == 0));
        }
        ::close(fd);
    }
    erro = EWOULDBLOCK;
    return nullptr;
}

TTravaArquivo::TTravaArquivo(const QString& caminho, int fd, bool exclusiva)
    : m_caminho(caminho), m_fd(fd), m_exclusiva(exclusiva)
{
}

TTravaArquivo::~TTravaArquivo()
{
    // A file of the name made by another after this one went (removed by
    // hand) is that one's.
    const QByteArray nome = QFile::encodeName(m_caminho);
    if (TTravaArquivo_::mesmoArquivo(m_fd, nome))
        ::unlink(nome.constData());
    ::close(m_fd);
}
