#pragma once
// The rows of a dataset and their change log, shared by the dataset and its
// clone cursors. Every cursor keeps its own order and filter over these
// records and is told of each change so that it can keep them up to date.
#include "platform/base/Variant.h"
#include "platform/dataset/DataSetTypes.h"
#include "platform/dataset/TFieldDefs.h"

#include <QHash>
#include <deque>
#include <exception>
#include <memory>
#include <vector>

// A change written in a transaction that its caller ends: until then the
// database holds `values` for the record, or no row when `deleted`.
struct TAppliedChange {
    TUpdateStatus status;                          // of the record when it was first written
    bool deleted = false;
    // As written, with the values the database gave back; a record's own
    // values serve until it changes again (kept false), so a save does not
    // copy every row it writes.
    std::vector<Variant> values;
    bool kept = false;
    std::vector<std::pair<int, Variant>> replaced; // (column, value) that a value given back replaced
};

struct TRecord {
    std::vector<Variant> values;                    // current values, one per store column
    quint64 id = 0;                                 // unique in the store, 0 once freed
    std::unique_ptr<std::vector<Variant>> original; // values before the first logged change
    quint64 order = 0;                              // natural position (insertion order)
    quint64 logSeq = 0;                             // when the record entered the change log
    TUpdateStatus status = TUpdateStatus::usUnmodified;
    bool live = false; // false for a logged deletion and for a freed slot
    std::unique_ptr<TAppliedChange> applied; // set while its transaction is open

    // What a walk over the records reads of each: its values and its id, first.
    static constexpr size_t kWalkedBytes = sizeof(values) + sizeof(id);

    // The values the database holds for this record (before any pending change).
    const std::vector<Variant>& originalValues() const { return original ? *original : values; }
    // The values written in the open transaction (applied set).
    const std::vector<Variant>& appliedValues() const { return applied->kept ? applied->values : values; }
};

// What a cursor is told about changes of the shared records.
class TStoreObserver {
public:
    // `r` is about to take `newValues`, or to disappear (newValues null).
    virtual void recordLeaving(TRecord* r, const std::vector<Variant>* newValues) = 0;
    // `r` was added, or changed after recordLeaving(r, newValues).
    virtual void recordEntering(TRecord* r, bool changed) = 0;
    // Many records changed at once: rebuild.
    virtual void storeReset() = 0;

protected:
    ~TStoreObserver() = default;
};

class TRecordStore {
public:
    explicit TRecordStore(const TFieldDefs& defs);
    TRecordStore(const TRecordStore&) = delete;
    TRecordStore& operator=(const TRecordStore&) = delete;

    const TFieldDefs& defs() const { return m_defs; }
    int columnCount() const { return m_defs.Count(); }
    int slotCount() const { return m_slotCount; }
    // Adds `n` value slots to every record (calculated fields); returns the first.
    int addSlots(int n);

    // Every record in natural order, logged deletions included (live == false).
    const std::vector<TRecord*>& all() const { return m_natural; }
    int liveCount() const { return m_liveCount; }
    bool isValid(const TRecord* r, quint64 id) const { return r && id != 0 && r->id == id && r->live; }

    // Bulk load: appends an unlogged record without telling the cursors;
    // finishLoad() then has them rebuild once.
    void reserve(size_t n);
    TRecord* load(std::vector<Variant>&& values);
    // The same for a record of a saved change log (inserted, modified with
    // its original values, or deleted).
    TRecord* loadLogged(std::vector<Variant>&& values, TUpdateStatus status,
                        std::unique_ptr<std::vector<Variant>> original = nullptr);
    void finishLoad();

    // Edits. `before` null appends; a logged change enters the change log.
    TRecord* insert(std::vector<Variant>&& values, const TRecord* before, bool log);
    // False (and nothing done) when the values are those the record holds.
    bool modify(TRecord* r, std::vector<Variant>&& values, bool log);
    void remove(TRecord* r, bool log);
    // Drops every record and the change log.
    void clear();

    // Change log: one entry per changed record, in the order the records
    // first changed.
    int changeCount() const { return m_changeCount; }
    std::vector<TRecord*> changes() const;
    void mergeChangeLog();
    void cancelUpdates();
    void revert(TRecord* r);
    // The change of `r` was applied: it becomes unmodified data (a deletion
    // disappears); `serverValues` (column, value) are values the database gave back.
    void mergeApplied(TRecord* r, const std::vector<std::pair<int, Variant>>& serverValues = {});
    // The change of `r` was written in a transaction its caller ends: it stays
    // in the log (what was written is no longer pending) until settleApplied.
    void markApplied(TRecord* r, const std::vector<std::pair<int, Variant>>& serverValues = {});
    // That transaction ended. Committed: what was written becomes data and an
    // edit made since stays pending. Rolled back: the change is pending as
    // before, without the values the database gave back.
    void settleApplied(TRecord* r, bool committed);
    void setError(const TRecord* r, const QString& message, std::exception_ptr error = {});
    QString error(const TRecord* r) const { return m_errors.value(r->id).message; }
    std::exception_ptr errorObject(const TRecord* r) const { return m_errors.value(r->id).error; }

    void attach(TStoreObserver* o);
    void detach(TStoreObserver* o);

private:
    TRecord* allocate();
    void release(TRecord* r); // frees a record that is in m_natural
    void recycle(TRecord* r); // puts the slot on the free list
    void renumber();
    size_t naturalIndex(const TRecord* r) const;
    void logChange(TRecord* r);
    // The record leaves the change log as it is.
    void unlog(TRecord* r);
    // A written change gets back the values it was written with.
    void undoSinceApplied(TRecord* r);
    // The record is about to change: its written values are copied first.
    void keepApplied(TRecord* r);

    TFieldDefs m_defs;
    int m_slotCount;
    std::deque<TRecord> m_records;
    std::vector<TRecord*> m_free;
    std::vector<TRecord*> m_natural;
    std::vector<TStoreObserver*> m_observers;
    struct ChangeError {
        QString message;
        std::exception_ptr error;
    };
    QHash<quint64, ChangeError> m_errors;
    quint64 m_nextId = 1;
    quint64 m_nextLogSeq = 1;
    int m_liveCount = 0;
    int m_changeCount = 0;
};
