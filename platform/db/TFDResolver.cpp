#include "platform/db/TFDResolver.h"

#include "platform/base/Exception.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TFDCommand.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDRowCollector.h"

#include <QRegularExpression>
#include <array>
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
    QString quoted; // its name in the table, as the statements write it
    bool update, where, key, blob;
};

struct Failure {
    TClientDataSet::TPendingChange change;
    std::exception_ptr error; // as raised: the engine's codes stay with it
};

// Each row's statement is found by its shape (which columns it sets, what
// each condition is), so that its text is built and prepared once for every
// row of that shape rather than once per row.
class Resolver {
public:
    Resolver(TClientDataSet& ds, TFDConnection& conn, const QString& table, TUpdateMode mode)
        : m_ds(ds), m_conn(conn), m_table(table), m_quotedTable(quoted(table)), m_mode(mode)
    {
        for (const auto& f : ds.Fields()) {
            if (f->isCalculated())
                continue;
            if (!f->OriginTable().isEmpty() && f->OriginTable().compare(table, Qt::CaseInsensitive) != 0)
                continue;
            m_columns.push_back({f.get(), quoted(f->Origin().isEmpty() ? f->FieldName() : f->Origin()),
                                 has(f.get(), TProviderFlag::pfInUpdate),
                                 has(f.get(), TProviderFlag::pfInWhere), has(f.get(), TProviderFlag::pfInKey),
                                 isBlobType(f->DataType())});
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
    // What a condition of the where clause is for one column.
    enum Condition : char { None = '0', IsNull, Equal, Range, From };

    static bool has(const TField* f, TProviderFlag flag) { return f->ProviderFlags().testFlag(flag); }
    static QString marker(size_t n) { return QStringLiteral(":P") + QString::number(n); }

    // The prepared command of a shape; `build` makes its text the first time.
    template <typename Build> TFDCommand& command(char kind, Build&& build)
    {
        m_shape.prepend(kind);
        auto& slot = m_commands[m_shape];
        if (!slot) {
            slot = std::make_unique<TFDCommand>(m_conn);
            slot->SetCommandText(build());
        }
        return *slot;
    }

    void insert(const TClientDataSet::TPendingChange& c, std::vector<std::pair<const TField*, Variant>>& serverValues)
    {
        m_shape.clear();
        m_values.clear();
        std::vector<const TField*> keys;
        for (const Column& col : m_columns) {
            char set = '0';
            if (col.update) {
                if (col.key && isIntegerType(col.field->DataType()))
                    keys.push_back(col.field);
                const Variant& v = c.newValue(*col.field);
                if (!v.isNull()) { // else the column's default applies
                    set = '1';
                    m_values.push_back(&v);
                }
            }
            m_shape.append(set);
        }
        if (m_values.empty())
            throw EDatabaseError(QStringLiteral("No fields to insert into %1").arg(m_table));
        TFDCommand& cmd = command('I', [&] {
            QStringList names, markers, returning;
            for (size_t i = 0; i < m_columns.size(); ++i) {
                const Column& col = m_columns[i];
                if (col.update && col.key && isIntegerType(col.field->DataType()))
                    returning << col.quoted;
                if (m_shape[qsizetype(i) + 1] == '1') {
                    markers << marker(size_t(names.size()));
                    names << col.quoted;
                }
            }
            QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(m_quotedTable, names.join(QStringLiteral(", ")), markers.join(QStringLiteral(", ")));
            if (!returning.isEmpty())
                sql += QStringLiteral(" RETURNING ") + returning.join(QStringLiteral(", "));
            return sql;
        });
        bind(cmd);
        if (keys.empty()) {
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
        m_shape.clear();
        m_values.clear();
        for (const Column& col : m_columns) {
            const bool set = col.update && c.changed(*col.field);
            m_shape.append(set ? '1' : '0');
            if (set)
                m_values.push_back(&c.newValue(*col.field));
        }
        if (m_values.empty())
            return;
        const size_t sets = m_values.size();
        whereShape(c);
        run(command('U', [&] {
                QStringList list;
                for (size_t i = 0; i < m_columns.size(); ++i)
                    if (m_shape[qsizetype(i) + 1] == '1')
                        list << m_columns[i].quoted + QStringLiteral(" = ") + marker(size_t(list.size()));
                return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                    .arg(m_quotedTable, list.join(QStringLiteral(", ")), whereText(sets, m_columns.size()));
            }));
    }

    void remove(const TClientDataSet::TPendingChange& c)
    {
        m_shape.clear();
        m_values.clear();
        whereShape(c);
        run(command('D', [&] { return QStringLiteral("DELETE FROM %1 WHERE %2").arg(m_quotedTable, whereText(0, 0)); }));
    }

    // The conditions of the where clause appended to the shape, their values to m_values.
    void whereShape(const TClientDataSet::TPendingChange& c)
    {
        m_bounds.clear();
        bool any = false;
        for (const Column& col : m_columns) {
            const TField* f = col.field;
            bool use = false;
            switch (m_mode) {
            case TUpdateMode::upWhereKeyOnly: use = col.key; break;
            case TUpdateMode::upWhereAll: use = col.where; break;
            case TUpdateMode::upWhereChanged: use = col.key || (col.where && c.changed(*f)); break;
            }
            if (!use || col.blob) {
                m_shape.append(char(None));
                continue;
            }
            any = true;
            const Variant& old = c.oldValue(*f);
            if (old.isNull()) {
                m_shape.append(char(IsNull));
            } else if (old.type() == Variant::Type::Time || old.type() == Variant::Type::DateTime) {
                // The engine keeps 1/10000 s, the value read back whole milliseconds:
                // the stored value lies within the millisecond that was read.
                m_values.push_back(&old);
                Variant next = old.type() == Variant::Type::Time ? Variant(old.timeValue().addMSecs(1))
                                                                  : Variant(old.dateTimeValue().addMSecs(1));
                // A time of day has no millisecond after 23:59:59.999.
                if (old.type() == Variant::Type::DateTime || next.timeValue() > old.timeValue()) {
                    m_shape.append(char(Range));
                    m_bounds.push_back(std::move(next));
                    m_values.push_back(&m_bounds.back());
                } else {
                    m_shape.append(char(From));
                }
            } else {
                m_shape.append(char(Equal));
                m_values.push_back(&old);
            }
        }
        if (!any)
            throw EDatabaseError(QStringLiteral("Unable to find record. No key specified"));
    }

    // The where clause of the shape's conditions, which follow the kind and
    // `at` other codes in the shape; its markers are numbered from `first`.
    QString whereText(size_t first, size_t at) const
    {
        QStringList conds;
        size_t n = first;
        for (size_t i = 0; i < m_columns.size(); ++i) {
            const QString& name = m_columns[i].quoted;
            switch (m_shape[qsizetype(at + i) + 1]) {
            case IsNull: conds << name + QStringLiteral(" IS NULL"); break;
            case Equal: conds << name + QStringLiteral(" = ") + marker(n++); break;
            case From: conds << name + QStringLiteral(" >= ") + marker(n++); break;
            case Range:
                conds << name + QStringLiteral(" >= ") + marker(n) + QStringLiteral(" AND ") + name
                             + QStringLiteral(" < ") + marker(n + 1);
                n += 2;
                break;
            default: break;
            }
        }
        return conds.join(QStringLiteral(" AND "));
    }

    // The values in marker order: the texts name P0, P1 ... once each and in
    // that order, so the command's parameters are in it too.
    void bind(TFDCommand& cmd)
    {
        TFDParams& params = cmd.Params();
        const bool inOrder = size_t(params.Count()) == m_values.size();
        for (size_t i = 0; i < m_values.size(); ++i)
            (inOrder ? params[int(i)] : params.ParamByName(marker(i).mid(1))).SetValue(*m_values[i]);
    }

    void run(TFDCommand& cmd)
    {
        bind(cmd);
        if (cmd.Execute() == 0)
            throw EDatabaseError(QStringLiteral("Record not found or changed by another user"));
    }

    TClientDataSet& m_ds;
    TFDConnection& m_conn;
    QString m_table;
    QString m_quotedTable;
    TUpdateMode m_mode;
    std::vector<Column> m_columns;
    std::map<QByteArray, std::unique_ptr<TFDCommand>> m_commands;
    QByteArray m_shape;                 // of the row being written: kind, then a code per column and part
    std::vector<const Variant*> m_values; // of its markers, in order
    std::deque<Variant> m_bounds;       // upper ends of time ranges in where clauses (stable addresses)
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

namespace TFDResolver_ {

QString tableNameOfSelect(const QString& sql)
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

} // namespace TFDResolver_

QString TableNameOfSelect(const QString& sql)
{
    // A writer opens the same few texts again and again (one per row of its
    // main query, some of them): their names are kept, not searched anew.
    struct Kept {
        QString sql, name;
    };
    constexpr size_t kKept = 8;
    thread_local std::array<Kept, kKept> kept;
    thread_local size_t next = 0;
    for (const Kept& k : kept)
        if (!k.sql.isNull() && k.sql == sql)
            return k.name;
    Kept& k = kept[next];
    next = (next + 1) % kKept;
    k.sql = sql;
    k.name = TFDResolver_::tableNameOfSelect(sql);
    return k.name;
}
