#pragma once
// A fresh embedded database for one test: a copy of the template that the
// build makes from schema/ (so the template is built once, copied per test).
#include "platform/db/TFDConnection.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

class TestDatabase {
public:
    // Copies the template into a temporary folder (under `fileName`).
    explicit TestDatabase(const QString& fileName = QStringLiteral("KWIM2026.FDB"));
    ~TestDatabase();

    const QString& Path() const { return m_path; }
    QString Folder() const { return m_dir.path(); }
    // A connection to the copy, opened on first use.
    TFDConnection& Connection();
    // Parameters for another connection to the same file.
    void Configure(TFDConnection& c) const;

    static QString TemplatePath();
    // The chart-of-accounts template, which the build keeps beside TemplatePath().
    static QString PcaspTemplatePath();
    static QString FileServerTemplatePath();
    // A fresh copy of `templatePath` at `path` (replacing what is there); the
    // one routine every test database comes from.
    static void CopyTemplate(const QString& templatePath, const QString& path);
    // Where test databases go: a memory file system when the machine has
    // one (/dev/shm), else the temporary folder. A QTemporaryDir template.
    static QString ScratchTemplate();
    // Embedded attachments take any user name and check no password.
    static QString TestUser() { return QStringLiteral("SYSDBA"); }

    // The engine's number of the attachment of `c` (connecting it).
    static qint64 AttachmentId(TFDConnection& c);
    // Ends the attachment `id` to the database of `c` from a connection of its
    // own, as an administrator or a shutdown does: the next call of the
    // attachment (or the one it is running) fails as a lost connection. Reads
    // only the parameters of `c`, so it may run while `c` is busy on another
    // thread.
    static void EndAttachment(const TFDConnection& c, qint64 id);

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<TFDConnection> m_conn;
};
