#pragma once
// Fresh embedded databases for the database layer's tests: the build's
// template copied into a temporary folder per test.
#include "platform/db/TFDCommand.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDRowCollector.h"
#include "platform/testkit/Printers.h"
#include "platform/testkit/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace DbTestSupport {

// Embedded attachments take any user name; no password is needed.
inline void useTestUser(TFDConnection& c)
{
    c.Params().SetUserName(QStringLiteral("SYSDBA"));
}

inline QString templatePath()
{
    return TestDatabase::TemplatePath();
}

} // namespace DbTestSupport

class DbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        TestDatabase::CopyTemplate(DbTestSupport::templatePath(), dbPath());
        DbTestSupport::useTestUser(conn);
        conn.Params().SetDatabase(dbPath());
        conn.Open();
    }

    QString dbPath() const { return m_dir.filePath(QStringLiteral("test.fdb")); }

    std::vector<std::vector<Variant>> rows(TFDConnection& c, const QString& sql)
    {
        TFDCommand cmd(c);
        cmd.SetCommandText(sql);
        TFDRowCollector sink;
        cmd.Open(sink);
        return sink.TakeRows();
    }
    std::vector<std::vector<Variant>> rows(const QString& sql) { return rows(conn, sql); }
    qint64 count(const QString& table)
    {
        return conn.ExecSQLScalar(QStringLiteral("select count(*) from ") + table).toInt64();
    }

    QTemporaryDir m_dir{TestDatabase::ScratchTemplate()};
    TFDConnection conn;
};
