#include "platform/db/TFDResolver.h"

#include "platform/base/Exception.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TFDCommand.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDRowCollector.h"

#include <QRegularExpression>
#include <map>
#include <memory>

namespace TFDResolver_ {

QString quoted(const QString& identifier)
{
    QString s = identifier;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

struct Column {
    const TField* field;
    QString name; // in the table
};

struct Failure {
    TClientDataSet::TPendingChange change;
    QString message;
};

class Resolver {
public:
    Resolver(TClientDataSet& ds, TFDConnection& conn, const QString& table, TUpdateMode mode)
        : m_ds(ds), m_conn(conn), m_table(table), m_mode(mode)
    {
        for (const auto& f : ds.Fields()) {
            if (f->isCalculated())
                continue;
            if (!f->OriginTable().isEmpty() && f->OriginTable().compare(table, Qt::CaseInsensitive) != 0)
                continue;
            m_columns.push_back({f.get(), f->Origin().isEmpty() ? f->FieldName() : f->Origin()});
        }
    }

    // Rows the statement changed; the key values the database gave an insert.
    void apply(const TClientDataSet::TPendingChange& c, std::vector<std::pair<const TField*, Variant>>& serverValues)
    {
        switch (c.kind) {
        case TUpdateKind::ukInsert: insert(c, serverValues); break;
        case TUpdateKind::ukModify: update(c); break;
        case TUpdateKind::ukDelete: remove(c); break;
        }
    }

private:
    TFDCommand& command(const QString& sql)
    {
        auto& slot = m_commands[sql];
        if (!slot) {
            slot = std::make_unique<TFDCommand>(m_conn);
            slot->SetCommandText(sql);
        }
        return *slot;
    }

    static bool has(const TField* f, TProviderFlag flag) { return f->ProviderFlags().testFlag(flag); }

    void insert(const TClientDataSet::TPendingChange& c, std::vector<std::pair<const TField*, Variant>>& serverValues)
    {
        QStringList names, markers, returning;
        std::vector<const Variant*> values;
        std::vector<const TField*> keys;
        for (const Column& col : m_columns) {
            if (!has(col.field, TProviderFlag::pfInUpdate))
                continue;
            if (has(col.field, TProviderFlag::pfInKey) && isIntegerType(col.field->DataType())) {
                returning << quoted(col.name);
                keys.push_back(col.field);
            }
            const Variant& v = c.newValue(*col.field);
            if (v.isNull())
                continue; // the column's default applies
            names << quoted(col.name);
            markers << QStringLiteral(":P%1").arg(values.size());
            values.push_back(&v);
        }
        if (names.isEmpty())
            throw EDatabaseError(QStringLiteral("No fields to insert into %1").arg(m_table));
        QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(quoted(m_table), names.join(QStringLiteral(", ")), markers.join(QStringLiteral(", ")));
        if (!returning.isEmpty())
            sql += QStringLiteral(" RETURNING ") + returning.join(QStringLiteral(", "));
        TFDCommand& cmd = command(sql);
        bind(cmd, values);
        if (returning.isEmpty()) {
            cmd.Execute();
            return;
        }
        TFDRowCollector out;
        cmd.Open(out);
        auto rows = out.TakeRows();
        if (!rows.empty())
            for (size_t i = 0; i < keys.size() && i < rows[0].size(); ++i)
                serverValues.emplace_back(keys[i], std::move(rows[0][i]));
    }

    void update(const TClientDataSet::TPendingChange& c)
    {
        QStringList sets;
        std::vector<const Variant*> values;
        for (const Column& col : m_columns)
            if (has(col.field, TProviderFlag::pfInUpdate) && c.changed(*col.field)) {
                sets << QStringLiteral("%1 = :P%2").arg(quoted(col.name)).arg(values.size());
                values.push_back(&c.newValue(*col.field));
            }
        if (sets.isEmpty())
            return;
        QString where = whereClause(c, values);
        run(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(quoted(m_table), sets.join(QStringLiteral(", ")), where),
            values);
    }

    void remove(const TClientDataSet::TPendingChange& c)
    {
        std::vector<const Variant*> values;
        QString where = whereClause(c, values);
        run(QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoted(m_table), where), values);
    }

    QString whereClause(const TClientDataSet::TPendingChange& c, std::vector<const Variant*>& values)
    {
        QStringList conds;
        for (const Column& col : m_columns) {
            const TField* f = col.field;
            bool use = false;
            switch (m_mode) {
            case TUpdateMode::upWhereKeyOnly: use = has(f, TProviderFlag::pfInKey); break;
            case TUpdateMode::upWhereAll: use = has(f, TProviderFlag::pfInWhere); break;
            case TUpdateMode::upWhereChanged:
                use = has(f, TProviderFlag::pfInKey) || (has(f, TProviderFlag::pfInWhere) && c.changed(*f));
                break;
            }
            if (!use || isBlobType(f->DataType()))
                continue;
            const Variant& old = c.oldValue(*f);
            if (old.isNull()) {
                conds << quoted(col.name) + QStringLiteral(" IS NULL");
            } else {
                conds << QStringLiteral("%1 = :P%2").arg(quoted(col.name)).arg(values.size());
                values.push_back(&old);
            }
        }
        if (conds.isEmpty())
            throw EDatabaseError(QStringLiteral("Unable to find record. No key specified"));
        return conds.join(QStringLiteral(" AND "));
    }

    void bind(TFDCommand& cmd, const std::vector<const Variant*>& values)
    {
        for (size_t i = 0; i < values.size(); ++i)
            cmd.Params().ParamByName(QStringLiteral("P%1").arg(i)).SetValue(*values[i]);
    }

    void run(const QString& sql, const std::vector<const Variant*>& values)
    {
        TFDCommand& cmd = command(sql);
        bind(cmd, values);
        if (cmd.Execute() == 0)
            throw EDatabaseError(QStringLiteral("Record not found or changed by another user"));
    }

    TClientDataSet& m_ds;
    TFDConnection& m_conn;
    QString m_table;
    TUpdateMode m_mode;
    std::vector<Column> m_columns;
    std::map<QString, std::unique_ptr<TFDCommand>> m_commands;
};

} // namespace TFDResolver_

int ResolveChanges(TClientDataSet& ds, TFDConnection& conn, const QString& table, TUpdateMode mode, int maxErrors)
{
    if (table.isEmpty())
        ds.raise(QStringLiteral("Unable to resolve changes: no table name"));
    const auto changes = ds.PendingChanges();
    if (changes.empty())
        return 0;

    struct Applied {
        TClientDataSet::TPendingChange change;
        std::vector<std::pair<const TField*, Variant>> serverValues;
    };
    std::vector<Applied> applied;
    std::vector<TFDResolver_::Failure> failures;
    const bool ownTransaction = !conn.InTransaction();
    if (ownTransaction)
        conn.StartTransaction();
    bool exceeded = false;
    try {
        TFDResolver_::Resolver resolver(ds, conn, table, mode);
        for (const auto& c : changes) {
            std::vector<std::pair<const TField*, Variant>> serverValues;
            try {
                resolver.apply(c, serverValues);
                applied.push_back({c, std::move(serverValues)});
            } catch (const Exception& e) {
                failures.push_back({c, e.Message()});
                if (maxErrors >= 0 && int(failures.size()) > maxErrors) {
                    exceeded = true;
                    break;
                }
            }
        }
        if (ownTransaction) {
            if (exceeded)
                conn.Rollback();
            else
                conn.Commit();
        }
    } catch (...) {
        if (ownTransaction && conn.InTransaction())
            conn.Rollback();
        throw;
    }

    for (const TFDResolver_::Failure& f : failures)
        ds.SetChangeError(f.change, f.message);
    if (!exceeded)
        for (const Applied& a : applied)
            ds.MergeAppliedChange(a.change, a.serverValues);

    if (ds.OnReconcileError) {
        for (const TFDResolver_::Failure& f : failures) {
            TReconcileAction action = TReconcileAction::raSkip;
            ds.GotoChange(f.change);
            ds.OnReconcileError(ds, f.message, f.change.kind, action);
            if (action == TReconcileAction::raAbort)
                break;
            if (action == TReconcileAction::raCancel || action == TReconcileAction::raRefresh)
                ds.CancelChange(f.change);
            else if (action == TReconcileAction::raMerge)
                ds.MergeAppliedChange(f.change);
        }
    }
    return int(failures.size());
}

QString TableNameOfSelect(const QString& sql)
{
    // Literals and comments first, so that a FROM inside them does not count.
    static const QRegularExpression noise(QStringLiteral(R"('(?:[^']|'')*'|--[^\n]*|/\*.*?\*/)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    QString text = sql;
    text.replace(noise, QStringLiteral(" "));
    static const QRegularExpression from(QStringLiteral(R"(\bFROM\s+("(?:[^"]|"")+"|[A-Za-z_][A-Za-z0-9_$]*))"),
                                         QRegularExpression::CaseInsensitiveOption);
    auto m = from.match(text);
    if (!m.hasMatch())
        return QString();
    QString name = m.captured(1);
    if (name.startsWith(QLatin1Char('"')))
        return name.mid(1, name.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    return name.toUpper();
}
