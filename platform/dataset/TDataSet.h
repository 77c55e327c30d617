#pragma once
// A dataset: typed fields over records, a cursor, edit states, the change log
// of its records, filters, indexes and searches. The records live in a
// TRecordStore that clone cursors share; each dataset keeps its own order,
// filter, position and edit buffer over them.
//
// Errors use the platform's English wording ("Dataset not in edit or insert
// mode", "Field 'X' not found" ...); dataset errors begin with "<Name>: "
// when the dataset has a name.
#include "platform/dataset/TDataLink.h"
#include "platform/dataset/TFieldDefs.h"
#include "platform/dataset/TFields.h"
#include "platform/dataset/TIndexDefs.h"
#include "platform/dataset/TRecordStore.h"

#include <functional>
#include <memory>
#include <vector>

class TFilterExpression;

// A position that can be returned to while its record exists.
struct TBookmark {
    const TRecordStore* store = nullptr;
    TRecord* record = nullptr;
    quint64 id = 0;
    bool isNull() const { return id == 0; }
};

class TDataSet : private TStoreObserver {
public:
    using TDataSetNotifyEvent = std::function<void(TDataSet&)>;
    using TFilterRecordEvent = std::function<void(TDataSet&, bool& accept)>;

    TDataSet();
    virtual ~TDataSet();
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    const QString& Name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    // ---- structure
    TFieldDefs& FieldDefs() { return m_fieldDefs; }
    const TFieldDefs& FieldDefs() const { return m_fieldDefs; }
    TFields& Fields() { return m_fields; }
    const TFields& Fields() const { return m_fields; }
    TField& FieldByName(const QString& name) const { return m_fields.FieldByName(name); }
    TField* FindField(const QString& name) const { return m_fields.FindField(name); }
    TField& FieldByName(QLatin1StringView name) const { return m_fields.FieldByName(name); }
    TField* FindField(QLatin1StringView name) const { return m_fields.FindField(name); }
    // A persistent field, declared before opening: a data field binds to the
    // column of its name, a calculated one is filled by OnCalcFields.
    TField& AddField(const QString& name, TFieldType type, int size = 0, TFieldKind kind = TFieldKind::fkData);

    // ---- life cycle
    void Open();
    void Close();
    bool Active() const { return m_state != TDataSetState::dsInactive && m_state != TDataSetState::dsOpening; }
    // A number of this opening that no other opening of any dataset had
    // (0 when closed): what was worked out from its rows stays theirs while
    // the number is the same.
    quint64 OpenSerial() const { return m_openSerial; }
    void setActive(bool active) { active ? Open() : Close(); }
    TDataSetState State() const { return m_state; }
    // Reads the data again (re-evaluates filters of OnFilterRecord and the order).
    virtual void Refresh();

    // ---- navigation
    void First();
    void Last();
    void Next()
    {
        // A generator walks every record of its queries this way: in place.
        if (!stepQuietly())
            MoveBy(1);
    }
    void Prior() { MoveBy(-1); }
    int MoveBy(int distance);
    bool Bof() const { return m_bof; }
    bool Eof() const { return m_eof; }
    // 1-based position in the current order and filter; 0 when empty, -1 on a new record.
    int RecNo() const;
    void setRecNo(int recNo);
    int RecordCount() const;
    bool IsEmpty() const;

    // ---- editing
    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    // Append (Insert), give the fields the values in field order, Post.
    void AppendRecord(const std::vector<Variant>& values);
    void InsertRecord(const std::vector<Variant>& values);
    // Posts a pending change that modified a field, cancels one that did not.
    void CheckBrowseMode()
    {
        checkActive();
        if (m_state == TDataSetState::dsEdit || m_state == TDataSetState::dsInsert)
            endEdit();
    }
    bool Modified() const { return m_modified; }
    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool v) { m_readOnly = v; }
    bool CanModify() const { return Active() && !m_readOnly; }

    // ---- bookmarks
    TBookmark GetBookmark() const;
    // Raises "Record not found" when the record is gone or filtered out.
    void GotoBookmark(const TBookmark& b);
    bool BookmarkValid(const TBookmark& b) const;

    // ---- controls (grids) follow the dataset through links
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return m_disableCount > 0; }
    void addLink(TDataLink* link);
    void removeLink(TDataLink* link);
    // Asks the links to write the values their controls hold (Post and
    // CheckBrowseMode do it first).
    void updateRecord();

    // ---- filter
    const QString& Filter() const { return m_filterText; }
    // Raises EDatabaseError for a bad expression (the old filter stays).
    void setFilter(const QString& text);
    bool Filtered() const { return m_filteredFlag; }
    void setFiltered(bool v);
    TFilterOptions FilterOptions() const { return m_filterOptions; }
    void setFilterOptions(TFilterOptions v);

    // ---- indexes
    const QString& IndexFieldNames() const { return m_indexFieldNames; }
    void setIndexFieldNames(const QString& fields);
    const QString& IndexName() const { return m_indexName; }
    void setIndexName(const QString& name);
    TIndexDefs& IndexDefs() { return m_indexDefs; }
    const TIndexDefs& IndexDefs() const { return m_indexDefs; }
    // A unique index refuses a duplicate key ("Key violation") while it is the current one.
    void AddIndex(const QString& name, const QString& fields, TIndexOptions options = {},
                  const QString& descFields = {}, const QString& caseInsFields = {});

    // ---- searches (the first match in the current order and filter)
    bool Locate(const QString& keyFields, const Variant& keyValue, TLocateOptions options = {});
    bool Locate(const QString& keyFields, const std::vector<Variant>& keyValues, TLocateOptions options = {});
    // The value of `resultField` in the first matching record; null when none. Does not move.
    Variant Lookup(const QString& keyFields, const std::vector<Variant>& keyValues, const QString& resultField);
    // Exact match on the first fields of the current index.
    bool FindKey(const std::vector<Variant>& keyValues);
    // Moves to the first record at or after the key in the current index.
    void FindNearest(const std::vector<Variant>& keyValues);

    // ---- change log
    // The number of records with a pending change (an insert later modified
    // is one insert; an insert later deleted is none).
    int ChangeCount() const;
    TUpdateStatus UpdateStatus() const;
    bool LogChanges() const { return m_logChanges; }
    void setLogChanges(bool v) { m_logChanges = v; }
    void MergeChangeLog();
    void CancelUpdates();
    // Undoes the pending change of the current record.
    void RevertRecord();

    // ---- bulk load: rows whose values are already of each column's storage
    // kind are taken over by move. On a closed dataset the rows become its
    // data at the next Open (the definitions are FieldDefs); on an open one
    // they are appended.
    void BeginLoad(size_t expectedRows = 0);
    void LoadRow(std::vector<Variant>&& row);
    void EndLoad();
    // Drops what a load into a closed dataset brought (a fetch that failed).
    void CancelLoad();
    void LoadRows(std::vector<std::vector<Variant>>&& rows);

    // ---- reading any row of the current order (grids); row is 0-based
    const Variant& valueAt(int row, const TField& field) const;

    // ---- events
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    TDataSetNotifyEvent OnNewRecord, OnCalcFields;
    // Off: a field's change in an edit does not run OnCalcFields, which then
    // runs when the row is posted (and as rows are loaded), as for rows whose
    // calculated fields nobody reads while they are edited.
    bool AutoCalcFields() const { return m_autoCalcFields; }
    void setAutoCalcFields(bool v) { m_autoCalcFields = v; }
    // Set or changed while filtered: call Refresh() to apply.
    TFilterRecordEvent OnFilterRecord;

    // Raises EDatabaseError, with "<Name>: " first when the dataset has a name.
    [[noreturn]] void raise(const QString& message) const;

protected:
    // Makes the data ready (store()); the default takes rows loaded with
    // BeginLoad while closed, or makes an empty dataset from FieldDefs.
    virtual void InternalOpen();
    virtual void DoBeforeOpen();
    virtual void DoAfterOpen();
    // After the fields were created, before the first record is shown.
    virtual void DoAfterFieldsCreated() {}
    virtual void DoOnNewRecord();
    // After a post or a delete reached the records (default: the events).
    void fire(const TDataSetNotifyEvent& e) { if (e) e(*this); }
    virtual void DoAfterPost() { fire(AfterPost); }
    virtual void DoAfterDelete() { fire(AfterDelete); }
    virtual void DoBeforeClose();
    virtual void DoAfterClose();

    const std::shared_ptr<TRecordStore>& store() const { return m_store; }
    void setStore(std::shared_ptr<TRecordStore> store);
    // Takes rows loaded with BeginLoad while closed.
    std::shared_ptr<TRecordStore> takeLoadedStore() { return std::move(m_loadedStore); }
    // Adds a field built from a column definition.
    TField& createFieldFromDef(const TFieldDef& def);
    TRecord* currentRecord() const { return m_state == TDataSetState::dsInsert ? nullptr : m_current; }
    // Copies the filter, index and options of another dataset.
    void copySettingsFrom(const TDataSet& other);
    void clearSettings();
    // Moves to the first record, with the scroll events.
    void positionFirst();

private:
    friend class TField;
    friend class TFields;

    struct IndexKey {
        int slot;
        bool desc;
        bool ci;
        TField* field;
    };

    // TStoreObserver
    void recordLeaving(TRecord* r, const std::vector<Variant>* newValues) override;
    void recordEntering(TRecord* r, bool changed) override;
    void storeReset() override;

    // fields
    const Variant& activeValue(int slot) const
    {
        static const Variant null;
        if (!m_active || slot < 0 || size_t(slot) >= m_active->size())
            return null;
        return (*m_active)[size_t(slot)];
    }
    void checkFieldModify(const TField& f) const;
    void writeField(TField& f, Variant&& v);
    Variant oldValueOf(int slot) const;
    void fieldPropertiesChanged();
    void createFields();
    // Closing: the fields made from definitions leave the list but are kept
    // (unbound) for the next opening.
    void retireDynamicFields();
    void calcValues(std::vector<Variant>& values);
    bool hasCalcFields() const { return m_calcFieldCount > 0 && OnCalcFields; }

    // cursor
    void releaseData();
    void checkActive() const
    {
        if (!Active())
            raiseInactive();
    }
    [[noreturn]] void raiseInactive() const;
    void endEdit();
    void checkCanModify() const;
    const std::vector<TRecord*>& rows() const { return m_filterActive ? m_filtered : m_order; }
    bool less(const TRecord* a, const TRecord* b) const;
    int compareKeys(const std::vector<Variant>& a, const std::vector<Variant>& b, size_t count) const;
    int rowOf(const TRecord* r) const;
    size_t insertionRow(const TRecord* r) const;
    void setPos(int pos);
    void settleAt(size_t at);
    void syncActive()
    {
        if (m_state == TDataSetState::dsBrowse)
            m_active = m_current ? &m_current->values : nullptr;
    }
    void moveTo(int pos, bool bof, bool eof);
    // A record and the values it holds are blocks of their own on the heap,
    // so a walk over many records waits on memory at each one unless it asks
    // ahead: for the record two strides on, and for the values of the one a
    // stride on, the bytes `from` to `to` of them (at most a line apart: the
    // block starts anywhere in a line, so they may lie in two). Forced
    // inline: a function that only prefetches counts as free of effects, and
    // the compiler drops the call with its prefetches.
    static constexpr size_t kAhead = 48;
    [[gnu::always_inline]] static void prefetchAhead(TRecord* const* v, size_t n, size_t i, size_t from, size_t to)
    {
        if (i + 2 * kAhead < n) {
            // What a walk reads of a record, which may lie across two cache lines.
            const char* r = reinterpret_cast<const char*>(v[i + 2 * kAhead]);
            __builtin_prefetch(r);
            __builtin_prefetch(r + TRecord::kWalkedBytes - 1);
        } else if (i + kAhead >= n) {
            return;
        }
        const char* d = reinterpret_cast<const char*>(v[i + kAhead]->values.data());
        __builtin_prefetch(d + from);
        __builtin_prefetch(d + to);
    }
    // A walk's fields are any: the first two values of each record, whole.
    static constexpr size_t kWalkedValueBytes = 2 * sizeof(Variant);
    // One step on to `target`, a row of `v` (the current rows) after the current one.
    [[gnu::always_inline]] void stepTo(const std::vector<TRecord*>& v, size_t target)
    {
        prefetchAhead(v.data(), v.size(), target, 0, kWalkedValueBytes - 1);
        m_pos = int(target);
        m_current = v[target];
        m_currentId = m_current->id;
        m_active = &m_current->values;
        m_bof = false;
    }
    // One step forward in place when no event or link follows it and it does
    // not reach the end; false when the step must take MoveBy's way.
    [[gnu::always_inline]] bool stepQuietly()
    {
        const std::vector<TRecord*>& v = rows();
        const size_t target = size_t(m_pos) + 1;
        if (m_state != TDataSetState::dsBrowse || m_eof || !m_current || target >= v.size() || !m_quiet
            || BeforeScroll || AfterScroll)
            return false;
        stepTo(v, target);
        return true;
    }
    void linksChanged() { m_quiet = m_links.empty() && m_disableCount == 0; }
    bool accepts(TRecord* r) { return acceptsValues(r->values); }
    bool acceptsValues(const std::vector<Variant>& values);
    // The row `r` would take with `values`, the other rows staying (r is at `row`).
    int predictedRow(const TRecord* r, const std::vector<Variant>& values, int row) const;
    void rebuild();
    void sortOrder();
    void rebuildFiltered();
    void buildIndexKeys(const QString& indexName, const QString& fieldNames, std::vector<IndexKey>& out,
                        bool& unique) const;
    void applyOrder();
    void setOrder(const QString& fields, const QString& indexName);
    // A new text applies again even when it is the same.
    void changeFilter(const QString& text, bool filtered, TFilterOptions options, bool reapply);
    void loadIndexKeys();
    void addRecord(const std::vector<Variant>& values, bool append);
    std::pair<size_t, bool> keyPosition(const std::vector<Variant>& keyValues) const;
    void compileFilter(const QString& text, TFilterOptions options, std::unique_ptr<TFilterExpression>& out) const;
    void updateFilterActive();
    void refilterAndFirst();
    void checkUnique(const std::vector<Variant>& values, const TRecord* self) const;
    int findRow(const QString& keyFields, const std::vector<Variant>& keyValues, TLocateOptions options) const;
    void beginInsert(bool append);
    template <class F> void notify(F f);
    void notifyScroll()
    {
        // A walk with no grid following it has nobody to tell at every step.
        if (m_disableCount > 0 || !m_links.empty())
            notifyLinksScrolled();
    }
    void notifyLinksScrolled();

    QString m_name;
    TFieldDefs m_fieldDefs;
    TFields m_fields;
    TIndexDefs m_indexDefs;
    std::vector<std::unique_ptr<TField>> m_spareFields;
    int m_calcFieldCount = 0;

    TDataSetState m_state = TDataSetState::dsInactive;
    std::shared_ptr<TRecordStore> m_store;
    std::shared_ptr<TRecordStore> m_loadedStore; // rows of BeginLoad on a closed dataset
    bool m_loading = false;
    size_t m_loadStart = 0;

    std::vector<TRecord*> m_order;    // every live record, in the current order
    std::vector<TRecord*> m_filtered; // the records the filter accepts, same order
    bool m_filterActive = false;
    std::vector<IndexKey> m_keys;
    bool m_uniqueIndex = false;

    int m_pos = -1;
    TRecord* m_current = nullptr;
    quint64 m_currentId = 0;
    bool m_bof = true;
    bool m_eof = true;
    std::vector<Variant>* m_active = nullptr;

    std::vector<Variant> m_editBuffer;
    TRecord* m_editRecord = nullptr;
    quint64 m_editId = 0;
    TRecord* m_insertBefore = nullptr;
    bool m_modified = false;
    bool m_readOnly = false;
    quint64 m_openSerial = 0;
    bool m_logChanges = true;

    // a modification in progress (between recordLeaving and recordEntering)
    TRecord* m_leaving = nullptr;
    int m_leavingRow = -1;
    int m_inPlaceRow = -1; // the change keeps the row where it is
    bool m_leavingWasCurrent = false;

    QString m_filterText;
    bool m_filteredFlag = false;
    bool m_autoCalcFields = true;
    TFilterOptions m_filterOptions;
    std::unique_ptr<TFilterExpression> m_filterExpr;
    QString m_indexFieldNames;
    QString m_indexName;

    std::vector<TDataLink*> m_links;
    int m_disableCount = 0;
    bool m_linksDirty = false;
    bool m_quiet = true; // no link and no disabled stretch: nobody hears of a step
};
