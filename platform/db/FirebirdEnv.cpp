#include "platform/db/FirebirdEnv.h"

#include "platform/base/Exception.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef GAVRO_FIREBIRD_HOME
#error "GAVRO_FIREBIRD_HOME must name the system's engine folder"
#endif

namespace FirebirdEnv_ {

[[noreturn]] void fail(const QString& what, const QString& path, const QString& reason)
{
    throw EFDException(QStringLiteral("Cannot prepare the database engine folder: %1 %2 (%3)").arg(what, path, reason));
}

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString tempName(const QString& root, const QString& name)
{
    return root + QStringLiteral("/.tmp-%1-").arg(::getpid()) + name;
}

void writeIfDifferent(const QString& path, const QByteArray& content)
{
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == content)
        return;
    current.close();
    QSaveFile out(path); // writes a temporary file and renames it over the old one
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit())
        fail(QStringLiteral("writing"), path, out.errorString());
}

QByteArray readLink(const QString& path)
{
    char buf[4096];
    ssize_t n = ::readlink(QFile::encodeName(path).constData(), buf, sizeof buf);
    return n > 0 ? QByteArray(buf, n) : QByteArray();
}

void linkTo(const QString& root, const QString& name, const QString& target)
{
    QString path = root + QLatin1Char('/') + name;
    if (readLink(path) == QFile::encodeName(target))
        return;
    QString tmp = tempName(root, name);
    QFile::remove(tmp);
    if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(tmp).constData()) != 0)
        fail(QStringLiteral("linking"), path, errnoText());
    if (std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(path).constData()) != 0) {
        QString reason = errnoText();
        QFile::remove(tmp);
        fail(QStringLiteral("linking"), path, reason);
    }
}

void copyWhenChanged(const QString& dir, const QString& name, const QString& source)
{
    QString path = dir + QLatin1Char('/') + name;
    QFileInfo src(source);
    QFileInfo dst(path);
    if (!src.exists())
        fail(QStringLiteral("missing"), source, QStringLiteral("not found"));
    if (dst.exists() && !dst.isSymLink() && dst.size() == src.size() && dst.lastModified() == src.lastModified())
        return;
    QString tmp = tempName(dir, name);
    QFile::remove(tmp);
    QFile tmpFile(tmp);
    if (!QFile::copy(source, tmp))
        fail(QStringLiteral("copying"), source, QStringLiteral("copy to %1 failed").arg(tmp));
    // Same time as the source, so that a changed system file is seen next time.
    if (!tmpFile.open(QIODevice::ReadWrite) || !tmpFile.setFileTime(src.lastModified(), QFileDevice::FileModificationTime))
        fail(QStringLiteral("copying"), source, tmpFile.errorString());
    tmpFile.close();
    if (std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(path).constData()) != 0) {
        QString reason = errnoText();
        QFile::remove(tmp);
        fail(QStringLiteral("copying"), path, reason);
    }
}

// The home folder of the user's account entry, for a process started without HOME.
QString accountHome()
{
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    QByteArray buf(size > 0 ? size : 16384, Qt::Uninitialized);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buf.data(), buf.size(), &found) != 0 || !found || !found->pw_dir)
        return QString();
    return QFile::decodeName(found->pw_dir);
}

// A folder of the user's own under the temporary folder: made closed to
// others, and refused when someone else made it first or it is a link.
QString privateTempFolder()
{
    const QString dir = QDir::tempPath() + QStringLiteral("/gavro-%1").arg(::getuid());
    const QByteArray path = QFile::encodeName(dir);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        fail(QStringLiteral("creating"), dir, errnoText());
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        fail(QStringLiteral("checking"), dir, errnoText());
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0)
        fail(QStringLiteral("checking"), dir, QStringLiteral("not a private folder of this user"));
    return dir;
}

// The folder of the running program.
QString programFolder()
{
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf);
    return n > 0 ? QFileInfo(QFile::decodeName(QByteArray(buf, n))).absolutePath() : QString();
}

} // namespace FirebirdEnv_

QString FirebirdEnv::CacheFolder()
{
    const QString xdg = qEnvironmentVariable("XDG_CACHE_HOME");
    if (QDir::isAbsolutePath(xdg))
        return QDir::cleanPath(xdg);
    QString home = qEnvironmentVariable("HOME");
    if (!QDir::isAbsolutePath(home))
        home = FirebirdEnv_::accountHome();
    if (QDir::isAbsolutePath(home) && home != QLatin1String("/"))
        return QDir::cleanPath(home) + QStringLiteral("/.cache");
    return FirebirdEnv_::privateTempFolder();
}

QString FirebirdEnv::DefaultRoot()
{
    const QByteArray key = QFile::encodeName(SystemHome()) + '\n' + QFile::encodeName(FirebirdEnv_::programFolder());
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(12);
    return CacheFolder() + QStringLiteral("/gavro/firebird3-") + QString::fromLatin1(hash);
}

QString FirebirdEnv::SystemHome() { return QStringLiteral(GAVRO_FIREBIRD_HOME); }

void FirebirdEnv::PrepareRoot(const QString& root, const QString& systemHome)
{
    QString intl = root + QStringLiteral("/intl");
    if (!QDir().mkpath(intl))
        FirebirdEnv_::fail(QStringLiteral("creating"), intl, FirebirdEnv_::errnoText());
    FirebirdEnv_::writeIfDifferent(root + QStringLiteral("/firebird.conf"), QByteArrayLiteral("ServerMode = SuperClassic\n"));
    FirebirdEnv_::linkTo(root, QStringLiteral("plugins"), systemHome + QStringLiteral("/plugins"));
    FirebirdEnv_::linkTo(root, QStringLiteral("firebird.msg"), systemHome + QStringLiteral("/firebird.msg"));
    FirebirdEnv_::linkTo(root, QStringLiteral("plugins.conf"), systemHome + QStringLiteral("/plugins.conf"));
    FirebirdEnv_::copyWhenChanged(intl, QStringLiteral("libfbintl.so"), systemHome + QStringLiteral("/intl/libfbintl.so"));
    FirebirdEnv_::copyWhenChanged(intl, QStringLiteral("fbintl.conf"), systemHome + QStringLiteral("/intl/fbintl.conf"));
}

void FirebirdEnv::Ensure()
{
    static std::once_flag once;
    // A failure leaves the flag unset, so the next connection tries again.
    std::call_once(once, [] {
        if (!qEnvironmentVariableIsEmpty("FIREBIRD"))
            return;
        QString root = DefaultRoot();
        PrepareRoot(root, SystemHome());
        qputenv("FIREBIRD", QFile::encodeName(root));
    });
}
