#include "platform/testkit/TestDatabase.h"

#include "platform/base/Exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TestDatabase::TestDatabase(const QString& fileName) : m_dir(ScratchTemplate())
{
    if (!m_dir.isValid())
        throw Exception(QStringLiteral("Pasta temporária indisponível para a base de teste"));
    m_path = m_dir.filePath(fileName);
    CopyTemplate(TemplatePath(), m_path);
}

TestDatabase::~TestDatabase() = default;

TFDConnection& TestDatabase::Connection()
{
    if (!m_conn) {
        m_conn = std::make_unique<TFDConnection>();
        Configure(*m_conn);
        m_conn->Open();
    }
    return *m_conn;
}

void TestDatabase::Configure(TFDConnection& c) const
{
    c.Params().SetUserName(TestUser());
    c.Params().SetDatabase(m_path);
}

qint64 TestDatabase::AttachmentId(TFDConnection& c)
{
    return c.ExecSQLScalar(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")).toInt64();
}

void TestDatabase::EndAttachment(const TFDConnection& c, qint64 id)
{
    TFDConnection admin;
    admin.Params().SetDatabase(c.Params().Database());
    admin.Params().SetUserName(c.Params().UserName());
    admin.ExecSQL(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :ID"), {Variant(id)});
}

QString TestDatabase::TemplatePath()
{
    return QStringLiteral(GAVRO_TEMPLATE_DB);
}

QString TestDatabase::PcaspTemplatePath()
{
    return QFileInfo(TemplatePath()).absolutePath() + QStringLiteral("/pcasp-template.fdb");
}

QString TestDatabase::FileServerTemplatePath()
{
    return QFileInfo(TemplatePath()).absolutePath() + QStringLiteral("/fileserver-template.fdb");
}

void TestDatabase::CopyTemplate(const QString& templatePath, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    if (!QFile::copy(templatePath, path))
        throw Exception(QStringLiteral("Base modelo dos testes não encontrada: %1").arg(templatePath));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
}

QString TestDatabase::ScratchTemplate()
{
    // The copies are thrown away after the test, so nothing needs a disk.
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const QString root = shm.isDir() && shm.isWritable() ? shm.absoluteFilePath() : QDir::tempPath();
    return root + QStringLiteral("/gavro-teste-XXXXXX");
}
