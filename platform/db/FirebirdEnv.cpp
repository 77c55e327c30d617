/*
 * Prepares a private root folder for the database engine and points FIREBIRD at it. Ensure() runs
 * the work once per process; PrepareRoot() writes the configuration, links to most of the system's
 * files and copies the character set module. Each helper first checks whether its file is already
 * right, so a repeated run changes little or nothing. New content is made under a temporary name
 * and renamed into place, so that another process sees either the old file or the complete new
 * one. Any failure ends in an EFDException.
 */
#include "platform/db/FirebirdEnv.h"

#include "platform/base/Exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <unistd.h>

#ifndef GAVRO_FIREBIRD_HOME
#error "GAVRO_FIREBIRD_HOME must name the system's engine folder"
#endif

namespace FirebirdEnv_ {

// The three-argument arg() replaces all places in one pass, so a "%1" inside a path is left alone.
[[noreturn]] void fail(const QString& what, const QString& path, const QString& reason)
{
    throw EFDException(QStringLiteral("Cannot prepare the database engine folder: %1 %2 (%3)").arg(what, path, reason));
}

// Call it right after the failed system call, since a later call may change errno.
QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The name lies in the target's own folder, because rename() cannot cross file systems, and
// carries the process id to keep processes apart: "/r/.tmp-4711-plugins" for process 4711.
QString tempName(const QString& root, const QString& name)
{
    return root + QStringLiteral("/.tmp-%1-").arg(::getpid()) + name;
}

void writeIfDifferent(const QString& path, const QByteArray& content)
{
    QFile current(path);
    // A missing or unreadable file counts as different and is written anew.
    if (current.open(QIODevice::ReadOnly) && current.readAll() == content)
        return;
    current.close();
    QSaveFile out(path); // writes a temporary file and renames it over the old one
    // commit() is reached only when every byte was taken; otherwise the old file stays in place.
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit())
        fail(QStringLiteral("writing"), path, out.errorString());
}

// Gives an empty result when the path is missing or not a link, so the caller then makes the link.
// readlink() adds no closing zero, hence the explicit length.
QByteArray readLink(const QString& path)
{
    char buf[4096];
    ssize_t n = ::readlink(QFile::encodeName(path).constData(), buf, sizeof buf);
    return n > 0 ? QByteArray(buf, n) : QByteArray();
}

// Compares only the text stored in the link; whether the target exists is not checked.
void linkTo(const QString& root, const QString& name, const QString& target)
{
    QString path = root + QLatin1Char('/') + name;
    if (readLink(path) == QFile::encodeName(target))
        return;
    QString tmp = tempName(root, name);
    // Clears what an earlier process with the same id may have left, as symlink() fails on an
    // existing name.
    QFile::remove(tmp);
    if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(tmp).constData()) != 0)
        fail(QStringLiteral("linking"), path, errnoText());
    // rename() replaces an old link itself, not what it points at. A real folder of that name
    // makes it fail.
    if (std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(path).constData()) != 0) {
        // Taken before the removal, which could overwrite errno.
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
    // Size and time stand in for comparing contents. A symlink is refused even when both match,
    // because they would be those of the file it points at.
    if (dst.exists() && !dst.isSymLink() && dst.size() == src.size() && dst.lastModified() == src.lastModified())
        return;
    QString tmp = tempName(dir, name);
    // QFile::copy() does not overwrite, so a leftover would make it fail.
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

} // namespace FirebirdEnv_

// With XDG_CACHE_HOME unset or empty and the home folder /home/u, this gives
// /home/u/.cache/gavro/firebird3.
QString FirebirdEnv::DefaultRoot()
{
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty())
        cache = QDir::homePath() + QStringLiteral("/.cache");
    return cache + QStringLiteral("/gavro/firebird3");
}

// Fixed when the program is built, from the macro that the check above insists on.
QString FirebirdEnv::SystemHome() { return QStringLiteral(GAVRO_FIREBIRD_HOME); }

// Creating intl first also creates the root that the other steps write into. Nothing is undone
// when a step fails; the next run keeps what is already right and goes on from there.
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
        // An empty FIREBIRD counts as not set. Returning here still completes the once flag.
        if (!qEnvironmentVariableIsEmpty("FIREBIRD"))
            return;
        QString root = DefaultRoot();
        PrepareRoot(root, SystemHome());
        // Set last, so that a failed preparation does not leave FIREBIRD pointing at an unfinished
        // root.
        qputenv("FIREBIRD", QFile::encodeName(root));
    });
}
