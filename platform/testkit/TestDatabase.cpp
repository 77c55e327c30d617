#include "platform/testkit/TestDatabase.h"

#include "platform/base/Exception.h"

#include <QFile>

TestDatabase::TestDatabase(const QString& fileName)
{
    if (!m_dir.isValid())
        throw Exception(QStringLiteral("Pasta temporária indisponível para a base de teste"));
    m_path = m_dir.filePath(fileName);
    if (!QFile::copy(TemplatePath(), m_path))
        throw Exception(QStringLiteral("Base modelo dos testes não encontrada: %1").arg(TemplatePath()));
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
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

QString TestDatabase::TemplatePath()
{
    return QStringLiteral(GAVRO_TEMPLATE_DB);
}
