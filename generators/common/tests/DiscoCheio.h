#pragma once
// A full disk under a file the code under test has open, without mounting
// anything: the process's descriptor of that file is pointed at /dev/full, so
// its next writes fail with ENOSPC through the very calls a full disk fails
// (the file itself stays on disk as far as it got).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QString>
#include <fcntl.h>
#include <unistd.h>

namespace DiscoCheio {

// False when no descriptor of the process has `caminho` open.
inline bool Encher(const QString& caminho)
{
    const QByteArray alvo = QFile::encodeName(QFileInfo(caminho).canonicalFilePath());
    if (alvo.isEmpty())
        return false;
    const QStringList fds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& nome : fds) {
        const QByteArray link = "/proc/self/fd/" + nome.toLatin1();
        char destino[4096];
        const ssize_t n = ::readlink(link.constData(), destino, sizeof destino);
        if (n <= 0 || QByteArray(destino, n) != alvo)
            continue;
        const int cheio = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        if (cheio < 0)
            return false;
        const bool ok = ::dup2(cheio, nome.toInt()) >= 0;
        ::close(cheio);
        return ok;
    }
    return false;
}

} // namespace DiscoCheio
