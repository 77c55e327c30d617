#include "platform/db/TFDResolver.h"

#include "platform/base/Exception.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TFDCommand.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDRowCollector.h"

#include <QRegularExpression>
#include <deque>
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
    std::exception_ptr error; // as raised: the engine's codes stay with it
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
        m_bounds.clear();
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
            } else if (old.type() == Variant::Type::Time || old.type() == Variant::Type::DateTime) {
                // The engine keeps 1/10000 s, the value read back whole milliseconds:
                // the stored value lies within the millisecond that was read.
                conds << QStringLiteral("%1 >= :P%2").arg(quoted(col.name)).arg(values.size());
                values.push_back(&old);
                Variant next = old.type() == Variant::Type::Time ? Variant(old.timeValue().addMSecs(1))
                                                                  : Variant(old.dateTimeValue().addMSecs(1));
                // A time of day has no millisecond after 23:59:59.999.
                if (old.type() == Variant::Type::DateTime || next.timeValue() > old.timeValue()) {
                    conds.last() += QStringLiteral(" AND %1 < :P%2").arg(quoted(col.name)).arg(values.size());
                    m_bounds.push_back(std::move(next));
                    values.push_back(&m_bounds.back());
                }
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
    std::deque<Variant> m_bounds; // upper ends of time ranges in where clauses (stable addresses)
};

} // namespace TFDResolver_
namespace TFDResolver_ {

// Savepoint around an apply in the caller's transaction, so that an apply
// that stops leaves nothing of its own there.
const QString kSavepoint = QStringLiteral("GAVRO_APLICA");

void undoToSavepoint(TFDConnection& conn)
{
    conn.ExecSQL(QStringLiteral("ROLLBACK TO SAVEPOINT ") + kSavepoint);
    conn.ExecSQL(QStringLiteral("RELEASE SAVEPOINT ") + kSavepoint + QStringLiteral(" ONLY"));
}

bool sameValue(const Variant& a, const Variant& b)
{
    return !a.isNull() && a.type() == b.type() && a == b;
}

// Inserts that a later delete of the same key removes again: nothing of
// either is written. Pairs of (insert, delete) positions in `changes`.
std::vector<std::pair<size_t, size_t>> cancellingPairs(TClientDataSet& ds,
                                                       const std::vector<TClientDataSet::TPendingChange>& changes)
{
    std::vector<const TField*> keys;
    for (const auto& f : ds.Fields())
        if (!f->isCalculated() && f->ProviderFlags().testFlag(TProviderFlag::pfInKey))
            keys.push_back(f.get());
    std::vector<std::pair<size_t, size_t>> pairs;
    if (keys.empty())
        return pairs;
    std::vector<bool> used(changes.size(), false);
    for (size_t d = 0; d < changes.size(); ++d) {
        if (changes[d].kind != TUpdateKind::ukDelete)
            continue;
        for (size_t i = 0; i < d; ++i) {
            if (used[i] || changes[i].kind != TUpdateKind::ukInsert)
                continue;
            bool same = true;
            for (const TField* k : keys)
                same = same && sameValue(changes[i].newValue(*k), changes[d].oldValue(*k));
            if (same) {
                used[i] = used[d] = true;
                pairs.emplace_back(i, d);
                break;
            }
        }
    }
    return pairs;
}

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
    const auto pairs = TFDResolver_::cancellingPairs(ds, changes);
    std::vector<bool> cancelled(changes.size(), false);
    for (const auto& [i, d] : pairs)
        cancelled[i] = cancelled[d] = true;

    std::vector<Applied> applied;
    std::vector<TFDResolver_::Failure> failures;
    // In the caller's transaction the changes stay in the log until it ends.
    const bool ownTransaction = !conn.InTransaction();
    if (ownTransaction)
        conn.StartTransaction();
    else
        conn.ExecSQL(QStringLiteral("SAVEPOINT ") + TFDResolver_::kSavepoint);
    bool exceeded = false;
    try {
        TFDResolver_::Resolver resolver(ds, conn, table, mode);
        for (size_t n = 0; n < changes.size(); ++n) {
            const auto& c = changes[n];
            if (cancelled[n])
                continue;
            std::vector<std::pair<const TField*, Variant>> serverValues;
            try {
                resolver.apply(c, serverValues);
                applied.push_back({c, std::move(serverValues)});
            } catch (const Exception&) {
                failures.push_back({c, std::current_exception()});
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
        } else if (exceeded) {
            TFDResolver_::undoToSavepoint(conn);
        } else {
            conn.ExecSQL(QStringLiteral("RELEASE SAVEPOINT ") + TFDResolver_::kSavepoint + QStringLiteral(" ONLY"));
        }
    } catch (...) {
        if (ownTransaction) {
            if (conn.InTransaction())
                conn.Rollback();
        } else if (conn.InTransaction()) {
            try {
                TFDResolver_::undoToSavepoint(conn);
            } catch (const std::exception&) {
                // The error that stopped the apply is the one to report.
            }
        }
        throw;
    }

    for (const TFDResolver_::Failure& f : failures)
        ds.SetChangeError(f.change, f.error);
    if (!exceeded) {
        for (const auto& [i, d] : pairs) {
            ds.MergeAppliedChange(changes[d]);
            ds.CancelChange(changes[i]);
        }
        if (ownTransaction) {
            for (const Applied& a : applied)
                ds.MergeAppliedChange(a.change, a.serverValues);
        } else if (!applied.empty()) {
            std::vector<TClientDataSet::TPendingChange> marked;
            for (const Applied& a : applied) {
                ds.MarkAppliedChange(a.change, a.serverValues);
                marked.push_back(a.change);
            }
            conn.OnTransactionEnd(ds.AppliedSettler(marked));
        }
    }

    if (ds.OnReconcileError) {
        for (const TFDResolver_::Failure& f : failures) {
            TReconcileAction action = TReconcileAction::raSkip;
            ds.GotoChange(f.change);
            try {
                std::rethrow_exception(f.error);
            } catch (const Exception& e) {
                ds.OnReconcileError(ds, e, f.change.kind, action);
            }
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
