#pragma once
// Writes the change log of a dataset to one table: an INSERT, UPDATE or
// DELETE per pending change, every value a bound parameter, the rows found by
// their key (and database number) or by all their columns.
//
// The changes run in the connection's explicit transaction when there is
// one (inside a savepoint), else in one of their own. When more than
// `maxErrors` changes fail (maxErrors -1: no limit) the apply stops at that
// change, undoes what it ran (its own transaction or the savepoint) and the
// whole change log stays as it was. Otherwise the failed changes stay, each
// with the error as raised, and the applied ones leave the log: at once in
// the apply's own transaction, and in the caller's when it commits (on a
// rollback they are pending again, without the keys the database gave
// back). An insert and a later delete of the same key write nothing and
// leave the log. The dataset's OnReconcileError then sees every failure.
#include <QString>

class TClientDataSet;
class TFDConnection;

enum class TUpdateMode {
    upWhereAll,     // every comparable column of the row
    upWhereChanged, // the key and the columns that changed
    upWhereKeyOnly, // the key only (fields marked in-key: the key and DB)
};

// Returns the number of failed changes.
int ResolveChanges(TClientDataSet& dataSet, TFDConnection& connection, const QString& table, TUpdateMode mode,
                   int maxErrors);

// The first table named after FROM in a SELECT ("" when there is none).
QString TableNameOfSelect(const QString& sql);
