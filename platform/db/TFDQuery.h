#pragma once
// A query of the data-access layer: its SQL runs on a connection, the result
// is fetched whole into the dataset, and edits go back to the table the
// result comes from (at once, or kept until ApplyUpdates with CachedUpdates).
// Every query and statement stamps the connection's activity; key and
// database-number columns are never required on the client side.
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TFDResolver.h"

#include <QString>
#include <memory>
#include <vector>

class TFDCommand;
class TFDConnection;

class TFDQuery : public TClientDataSet {
public:
    struct TUpdateOptions {
        QString UpdateTableName;  // empty: the table after FROM
        QString KeyFields;        // "A;B"; empty: the table's primary key
        TUpdateMode UpdateMode = TUpdateMode::upWhereKeyOnly;
    };

    explicit TFDQuery(TFDConnection* connection = nullptr);
    ~TFDQuery() override;

    TFDConnection* Connection() const { return m_conn; }
    void setConnection(TFDConnection* connection);

    const QString& SQL() const { return m_sql; }
    // Closes the query and makes Params hold the text's :NAME parameters
    // (keeping the values of those that stay).
    void setSQL(const QString& sql);
    TParam& ParamByName(const QString& name) { return Params().ParamByName(name); }

    // Runs the SQL as a statement; RowsAffected tells how many rows it changed.
    void ExecSQL();
    qint64 ExecSQL(const QString& sql);
    qint64 ExecSQL(const QString& sql, const std::vector<Variant>& params);
    qint64 RowsAffected() const { return m_rowsAffected; }

    bool CachedUpdates() const { return m_cachedUpdates; }
    void setCachedUpdates(bool on) { m_cachedUpdates = on; }
    TUpdateOptions& UpdateOptions() { return m_updateOptions; }
    // Writes the kept changes to the table; returns the number that failed.
    int ApplyUpdates(int maxErrors = -1);
    // The applied changes leave the change log. Changes applied in a
    // transaction of the caller's leave it by themselves when it commits.
    void CommitUpdates() { MergeChangeLog(); }

    // The table edits are written to.
    QString UpdateTableName() const;

protected:
    void InternalOpen() override;
    void DoAfterPost() override;
    void DoAfterDelete() override;

private:
    TFDConnection& connection() const;
    TFDCommand& command(const QString& sql);
    void bindParams(TFDCommand& cmd) const;
    // Without cached updates: the change just made goes to the table now.
    void applyNow();

    TFDConnection* m_conn;
    QString m_sql;
    std::unique_ptr<TFDCommand> m_cmd;
    qint64 m_rowsAffected = -1;
    bool m_cachedUpdates = false;
    TUpdateOptions m_updateOptions;
};
