#include "platform/db/TFDQuery.h"

#include "platform/base/Exception.h"
#include "platform/db/TFDCommand.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDDataSetLoader.h"

TFDQuery::TFDQuery(TFDConnection* connection) : m_conn(connection)
{
    setClientRules(false);
}

TFDQuery::~TFDQuery() = default;

void TFDQuery::setConnection(TFDConnection* connection)
{
    if (connection == m_conn)
        return;
    Close();
    m_cmd.reset();
    m_conn = connection;
}

void TFDQuery::setSQL(const QString& sql)
{
    Close();
    m_sql = sql;
    Params().ParseSQL(sql);
}

TFDConnection& TFDQuery::connection() const
{
    if (!m_conn)
        raise(QStringLiteral("Connection not defined"));
    return *m_conn;
}

TFDCommand& TFDQuery::command(const QString& sql)
{
    if (!m_cmd || m_cmd->Connection() != m_conn)
        m_cmd = std::make_unique<TFDCommand>(connection());
    if (m_cmd->CommandText() != sql)
        m_cmd->SetCommandText(sql);
    return *m_cmd;
}

void TFDQuery::bindParams(TFDCommand& cmd) const
{
    for (TFDParam& p : cmd.Params()) {
        const TParam* mine = Params().FindParam(p.Name());
        if (!mine)
            raise(QStringLiteral("Parameter '%1' not found").arg(p.Name()));
        p.SetValue(mine->Value());
        p.SetDataType(mine->DataType());
    }
}

QString TFDQuery::UpdateTableName() const
{
    return m_updateOptions.UpdateTableName.isEmpty() ? TableNameOfSelect(m_sql) : m_updateOptions.UpdateTableName;
}

void TFDQuery::InternalOpen()
{
    if (auto loaded = takeLoadedStore()) {
        setStore(std::move(loaded));
        return;
    }
    if (m_sql.trimmed().isEmpty())
        raise(QStringLiteral("Command text must be not empty"));
    TFDCommand& cmd = command(m_sql);
    bindParams(cmd);
    {
        TFDDataSetLoader loader(*this, m_conn, UpdateTableName(), m_updateOptions.KeyFields);
        cmd.Open(loader);
    }
    TClientDataSet::InternalOpen();
}

void TFDQuery::ExecSQL()
{
    if (m_sql.trimmed().isEmpty())
        raise(QStringLiteral("Command text must be not empty"));
    TFDCommand& cmd = command(m_sql);
    bindParams(cmd);
    m_rowsAffected = cmd.Execute();
}

qint64 TFDQuery::ExecSQL(const QString& sql)
{
    Close();
    m_sql = sql;
    m_rowsAffected = command(sql).Execute();
    return m_rowsAffected;
}

qint64 TFDQuery::ExecSQL(const QString& sql, const std::vector<Variant>& params)
{
    Close();
    m_sql = sql;
    TFDCommand& cmd = command(sql);
    cmd.SetParamValues(params);
    m_rowsAffected = cmd.Execute();
    return m_rowsAffected;
}

int TFDQuery::ApplyUpdates(int maxErrors)
{
    if (!Active())
        raise(QStringLiteral("Cannot perform this operation on a closed dataset"));
    CheckBrowseMode();
    return ResolveChanges(*this, connection(), UpdateTableName(), m_updateOptions.UpdateMode, maxErrors);
}

void TFDQuery::applyNow()
{
    if (m_cachedUpdates || ChangeCount() == 0)
        return;
    ResolveChanges(*this, connection(), UpdateTableName(), m_updateOptions.UpdateMode, 0);
    // The database refused it: the records go back to what it holds, and the
    // caller gets the engine's own error.
    std::exception_ptr error;
    for (const auto& c : PendingChanges()) {
        if (std::exception_ptr e = ChangeException(c)) {
            error = e;
            CancelChange(c);
            break;
        }
    }
    if (error)
        std::rethrow_exception(error);
}

void TFDQuery::DoAfterPost()
{
    applyNow();
    TClientDataSet::DoAfterPost();
}

void TFDQuery::DoAfterDelete()
{
    applyNow();
    TClientDataSet::DoAfterDelete();
}
